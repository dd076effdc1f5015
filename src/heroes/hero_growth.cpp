/*
 * Checks, charges and applies the current hero's level and star upgrades. LevelUpHero and
 * StarUpHero do the change and save it, while BuyHeroLevel and BuyHeroStar wrap them with further
 * checks on the clips and coins. Costs follow from the hero's present state, so they are read
 * before that state changes.
 */
#include "heroes/hero_growth.h"

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "core/red_dots.h"
#include "core/refusal.h"
#include "heroes/hero_roster.h"
#include "heroes/power_index.h"
#include "heroes/upgrade_checks.h"
#include "items/inventory.h"
#include "missions/game_events.h"

namespace GameManager {
namespace {

using DataManager::CurHero;

constexpr int kTalentPointsPerLevel = 2;

Item StarClips() { return MemoryClips(CurHero().HeroClass, DataManager::GetClipNumForStarUp()); }

bool HasTopStar() { return CurHero().Star >= kTopHeroStar; }

bool HoldsStarCoins() { return DataManager::GetCoinNum() >= HeroStarCoins(); }

}  // namespace

bool IsHeroAtLevelCap() { return CurHero().Level >= DataManager::GetHeroMaxLvl(); }

bool IsHeroExpFull() { return CurHero().EXP >= DataManager::Get_ExpNeed_soul_lvl(CurHero().Level); }

bool LevelUpHero() {
    HeroData& hero = CurHero();
    if (IsHeroAtLevelCap()) return Refuse("max_level");
    // The hero may catch up with the companion but not pass it: with the companion at 10, a hero
    // at 9 can reach 10 and then stops.
    if (OrvulanManager::data().Level <= hero.Level) return Refuse("info_75");
    if (!DataManager::SpendCoin(DataManager::GetCostForLvlUpHero())) return Refuse("no_coin");

    // Must precede the increment, because the experience due is that of the level being left.
    hero.EXP -= DataManager::Get_ExpNeed_soul_lvl(hero.Level);
    ++hero.Level;
    hero.TalentPoint += kTalentPointsPerLevel;
    GameEvents::HeroLevelGained(hero.Level);
    // The dot goes out only when no further level can be bought at once.
    if (!Can_lvl_up_hero()) RedDotManager::UpdateRedDot("status_lvlup", false);
    SaveGame();
    return true;
}

bool BuyHeroLevel() {
    const int hero_class = CurHero().HeroClass;
    // Read before LevelUpHero, which raises the level that the clip cost depends on.
    const int clips = DataManager::GetCostOfFragmentForLvlUpHero();
    if (DataManager::GetCoinNum() < DataManager::GetCostForLvlUpHero() || HeldMemoryClips(hero_class) < clips)
        return Refuse("item_not_enough_0");
    if (!LevelUpHero()) return false;
    if (clips > 0) DataManager::RemoveItem(MemoryClips(hero_class, clips));
    return true;
}

bool Can_star_up_hero() { return !HasTopStar() && DataManager::CheckIfItemEnough(StarClips()); }

double HeroStarCoins() { return TalentManager::StarupStoneCost(CurHero().HeroClass, CurHero().Star + 1); }

bool StarUpHero() {
    if (HasTopStar()) return Refuse("info_76");
    if (!Can_star_up_hero() || !HoldsStarCoins()) return false;

    DataManager::RemoveItem(StarClips());
    // The price is for Star + 1, so it has to be paid before the star goes up. HoldsStarCoins has
    // already shown that the coins are there.
    DataManager::SpendCoin(HeroStarCoins());
    const double old_power = DataManager::Get_team_power();
    ++CurHero().Star;
    SaveGame();
    Update_teampower_change(old_power);
    return true;
}

bool BuyHeroStar() {
    if (HasTopStar()) return Refuse("info_76");
    if (!Can_star_up_hero()) return Refuse("info_168");
    if (!HoldsStarCoins()) return Refuse("info_167");
    return StarUpHero();
}

}  // namespace GameManager
