/*
 * Keeps the list of owned heroes: prices and unlocks new ones, switches the current one and words
 * their bonds. UnlockHero checks clips and coins before it takes either, then adds the hero
 * through AAAChangeCurHeroTo and saves. The current hero is stored as an index into heroList, so
 * appending a hero leaves it valid, whereas reordering the list would not.
 */
#include "heroes/hero_roster.h"

#include <algorithm>
#include <array>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/equip_growth.h"
#include "heroes/talents.h"
#include "heroes/upgrade_checks.h"
#include "items/inventory.h"

namespace {

constexpr char kHp[] = "info_156";
constexpr char kPhysicalDefence[] = "info_157";
constexpr char kMagicDefence[] = "info_158";
constexpr char kPhysicalAttack[] = "info_159";
constexpr char kSpeed[] = "info_160";
constexpr char kMp[] = "info_161";
constexpr char kMagicAttack[] = "info_162";
constexpr char kDodge[] = "info_163";
constexpr char kCritChance[] = "info_164";
constexpr char kCritDamage[] = "info_165";

// One bond's text: the language key of the statistic's name, and the amount printed after it
// exactly as written.
struct Bond {
    const char* stat_key;
    const char* amount;
};
using Bonds = std::array<Bond, kTopHeroStar>;

// Stands at indexes 1 and 8 of kBonds, so a change here alters the words for both classes.
constexpr Bonds kMageBonds{
    {{kMp, "+10%"}, {kMagicAttack, "+3%"}, {kSpeed, "+3%"}, {kHp, "+3%"}, {kMagicDefence, "3%"}}};
// Shared by classes 4 and 5.
constexpr Bonds kDawnBonds{
    {{kHp, "+7%"}, {kPhysicalAttack, "+7%"}, {kMagicAttack, "+7%"}, {kMp, "+20%"}, {kSpeed, "+7%"}}};

// Only the words: the effects are DataManager::GetHeroUnlockBonus.
constexpr std::array<Bonds, kHeroClassCount> kBonds{{
    {{{kHp, "+2%"}, {kPhysicalDefence, "+2%"}, {kMagicDefence, "+2%"}, {kPhysicalAttack, "+2%"}, {kSpeed, "+2%"}}},
    kMageBonds,
    {{{kPhysicalAttack, "+5%"}, {kSpeed, "+5%"}, {kDodge, "+5%"}, {kCritChance, "+10%"}, {kMagicDefence, "+5%"}}},
    {{{kMagicAttack, "5%"}, {kSpeed, "+5%"}, {kDodge, "+5%"}, {kCritDamage, "+20%"}, {kPhysicalDefence, "+5%"}}},
    kDawnBonds,
    kDawnBonds,
    {{{kPhysicalAttack, "+5%"}, {kSpeed, "+5%"}, {kDodge, "+10%"}, {kCritChance, "+10%"}, {kMagicDefence, "+5%"}}},
    {{{kHp, "+5%"}, {kPhysicalDefence, "+5%"}, {kMagicDefence, "+5%"}, {kPhysicalAttack, "+5%"}, {kSpeed, "+5%"}}},
    kMageBonds,
}};

}  // namespace

Item MemoryClips(int hero_class, double count) { return ItemOf("MemoryClip_" + NumberText(hero_class), count); }

double HeldMemoryClips(int hero_class) {
    // The count of 0 is a filler, as only the id is used for the lookup.
    const Ref<Item> held = DataManager::GetItem(MemoryClips(hero_class, 0).id);
    return held ? held->num : 0;
}

std::string BondText(int hero_class, int bond) {
    // Classes count from 0 and bonds from 1. Either one out of range makes `at` throw.
    const Bond& cell = kBonds.at(hero_class).at(bond - 1);
    return Language::Get(cell.stat_key) + cell.amount;
}

double TalentManager::StarupStoneCost(int hero_class, int star) {
    // Classes 1 to 4 weigh 7 to 10 and the others 6. Class 2 at star 1 costs (8 * 13 - 50) * 10000
    // = 540000 coins, class 0 costs 280000.
    const int weight = hero_class >= 1 && hero_class <= 4 ? hero_class + 6 : 6;
    return (weight * (3 * star + 10) - 50) * kCoinsPerStarStone;
}

void ViewHome::AAAChangeCurHeroTo(int hero_class) {
    DataManager::data().heroList.emplace_back(New<HeroData>())->HeroClass = hero_class;
}

namespace GameManager {

void ChangeHeroTo(int hero_class) {
    DataManager::Data& player = DataManager::data();
    const auto hero = std::ranges::find(player.heroList, hero_class, &HeroData::HeroClass);
    // Without an owned hero of that class the current one stays and nothing is saved.
    if (hero == player.heroList.end()) return;
    player.heroIndex = static_cast<int>(hero - player.heroList.begin());
    SaveGame();
}

bool UnlockHero(int hero_class) {
    // Debug mode skips the clip check and sets the price to 0, so the coin check passes with an
    // empty purse.
    const bool free = flags().Debug_Mode;
    const Item clips = MemoryClips(hero_class, HeroUnlockClips(hero_class));
    if (!free && !DataManager::CheckIfItemEnough(clips)) return Refuse("no_memclip");
    const double price = free ? 0 : TalentManager::StarupStoneCost(hero_class, 1);
    if (DataManager::GetCoinNum() < price) return Refuse("info_78");

    // Both checks lie behind, so the player cannot lose coins and then be refused for clips.
    DataManager::SpendCoin(price);
    DataManager::RemoveItem(clips);
    ViewHome::AAAChangeCurHeroTo(hero_class);
    SaveGame();
    ViewManager::PopUpMessage(Format(Language::Get("info_214"), TalentManager::GetNameForHeroClass(hero_class, 0)));
    return true;
}

}  // namespace GameManager
