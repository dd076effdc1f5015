/*
 * Sells energy and coins for gems, taking the payment first so that a refused one changes and
 * saves nothing.
 */
#include "economy/exchange.h"

#include <algorithm>

#include "core/energy.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "economy/shopping.h"
#include "items/inventory.h"

namespace ShopManager {
namespace {

constexpr double kLeastHaul = 300;
constexpr double kMostHaul = 99999;
constexpr double kHaulsPaid = 3;

}  // namespace

// The haul is clamped before it is tripled: a best of 100 counts as 300 and offers 900, one of
// 1000 offers 3000, and the offer stops at 299997.
double CoinsOnOffer() { return kHaulsPaid * std::clamp(DataManager::BestCoinHaul(), kLeastHaul, kMostHaul); }

bool BuyEnergy() {
    if (!PayGems(kEnergyPrice)) return false;
    DataManager::AddEnergy(kEnergyBought, true);
    DataManager::SaveData();
    return true;
}

bool BuyCoins(double coins) {
    if (!PayGems(kCoinsPrice)) return false;
    DataManager::AddCoin(coins);
    DataManager::SaveData();
    return true;
}

}  // namespace ShopManager
