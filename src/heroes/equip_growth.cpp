/*
 * Uses up bag pieces and coins to raise another piece's level or star. MealOf totals what the fed
 * pieces cost and yield, and GainLevel turns experience into levels; the real levelling and its
 * forecast share both, so they follow one rule. Team power is read before a piece changes, because
 * the update at the end needs the old figure.
 */
#include "heroes/equip_growth.h"

#include <algorithm>
#include <iterator>

#include "core/game_data.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "heroes/equip_experience.h"
#include "heroes/power_index.h"
#include "heroes/upgrade_checks.h"
#include "items/inventory.h"
#include "missions/game_events.h"

namespace {

void UseUp(const EquipFeeds& feeds) {
    for (const Ref<Equipment>& piece : feeds) std::erase(DataManager::data().equipInventory, piece);
}

/// Trades the piece's experience for one level, if it has enough.
bool GainLevel(Equipment& piece) {
    const double need = EquipManager::Exp_need(piece.E_level, piece.E_Class);
    if (piece.E_exp < need) return false;
    piece.E_exp -= need;
    ++piece.E_level;
    return true;
}

}  // namespace

Meal MealOf(const EquipFeeds& feeds) {
    Meal meal;
    for (const Ref<Equipment>& piece : feeds) {
        if (!piece) continue;
        ++meal.pieces;
        meal.price += EquipManager::Consume_cost(*piece);
        meal.exp += EquipManager::Exp_offer(*piece);
    }
    return meal;
}

namespace EquipManager {

// Rarity 3 without stars costs 8 * 4 - 20 = 12 stones, which StarPrice turns into 120000 coins.
double StarupStoneCost(const Equipment& equip) { return (equip.E_Class + 5) * (equip.E_Star + 4) - 20; }

double StarPrice(const Equipment& equip) { return StarupStoneCost(equip) * kCoinsPerStarStone; }

Ref<Equipment> WithNextStar(const Equipment& equip) {
    Ref<Equipment> preview = New<Equipment>(equip);
    ++preview->E_Star;
    return preview;
}

}  // namespace EquipManager

namespace GameManager {

bool LevelUpEquip(const Ref<Equipment>& equip, const EquipFeeds& matlist) {
    if (!equip) return false;
    const double old_power = DataManager::Get_team_power();
    const Meal meal = MealOf(matlist);
    if (meal.pieces == 0) return Refuse("hint_add_mat");

    // A refused payment does not return here. The feeds stay in the bag, but experience the piece
    // already holds can still buy levels below.
    const bool paid = DataManager::SpendCoin(meal.price) || Refuse("info_116");
    if (paid) {
        UseUp(matlist);
        equip->E_exp += meal.exp;
    }
    while (GainLevel(*equip)) GameEvents::EquipLevelGained(*equip);
    SaveGame();
    Update_teampower_change(old_power);
    return paid;
}

int Equip_lvl_up_to(const Equipment& equip, const EquipFeeds& matlist) {
    // Levels a copy, so the real piece keeps its experience. The price plays no part in the
    // forecast.
    Equipment trial = equip;
    trial.E_exp += MealOf(matlist).exp;
    while (GainLevel(trial)) continue;
    return trial.E_level;
}

EquipFeeds StarFeedsFor(const Equipment& equip) {
    EquipFeeds feeds;
    std::ranges::copy_if(DataManager::data().equipInventory, std::back_inserter(feeds),
                         [&](const Ref<Equipment>& piece) { return MatchesForStar(*piece, equip); });
    return feeds;
}

bool BuyEquipStar(Equipment& equip, const EquipFeeds& feeds) {
    if (equip.E_Star >= kTopEquipStar) return Refuse("star_maxed");
    if (feeds.size() != kFeedsForStar) return Refuse("info_139");
    // Paying comes last among the checks, since it takes the coins and nothing after it may
    // refuse.
    if (!DataManager::SpendCoin(EquipManager::StarPrice(equip))) return Refuse("info_215");
    // The feeds leave the bag before StarUpEquip, so that its save covers them along with the new
    // star.
    UseUp(feeds);
    StarUpEquip(equip);
    return true;
}

void StarUpEquip(Equipment& equip) {
    if (equip.E_Star >= kTopEquipStar) return;
    const double old_power = DataManager::Get_team_power();
    ++equip.E_Star;
    GameEvents::EquipStarGained(equip);
    SaveGame();
    Update_teampower_change(old_power);
}

}  // namespace GameManager
