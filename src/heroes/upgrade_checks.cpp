/*
 * Answers whether growth is possible by comparing levels, experience, coins and bag contents with
 * the limits. The level held by OrvulanManager caps both the hero and the equipment.
 */
#include "heroes/upgrade_checks.h"

#include <algorithm>

#include "companions/orvulan.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "heroes/equip_experience.h"
#include "heroes/equip_growth.h"
#include "heroes/hero_growth.h"
#include "items/inventory.h"

namespace GameManager {
namespace {

constexpr int kEquipLevelUpCatLevel = 3;

double CatLevel() { return OrvulanManager::data().Level; }

}  // namespace

bool Can_lvl_up_hero() {
    // The cap is strict: with CatLevel at 10, a hero of level 9 may rise and one of level 10 may
    // not.
    return !IsHeroAtLevelCap() && CatLevel() > DataManager::CurHero().Level && IsHeroExpFull() &&
           DataManager::GetCoinNum() >= DataManager::GetCostForLvlUpHero();
}

bool Can_lvl_up_equip(const Equipment& equip) {
    // Below level 3 no equipment qualifies; at 5, pieces up to level 4 do.
    if (CatLevel() < kEquipLevelUpCatLevel || CatLevel() <= equip.E_level) return false;
    return MealOf(DataManager::data().equipInventory).exp >= EquipManager::Exp_need(equip.E_level, equip.E_Class);
}

bool Can_star_up_equip(const Equipment& equip) {
    const auto matches = [&](const Ref<Equipment>& piece) { return MatchesForStar(*piece, equip); };
    return equip.E_Star < kTopEquipStar &&
           std::ranges::count_if(DataManager::data().equipInventory, matches) >= kFeedsForStar;
}

bool MatchesForStar(const Equipment& piece, const Equipment& target) {
    // The addresses differ for two distinct pieces even if all their values are equal, so just the
    // target itself is kept from being its own feed.
    return &piece != &target && piece.E_pos == target.E_pos && piece.E_Class == target.E_Class &&
           piece.E_Star == target.E_Star;
}

}  // namespace GameManager
