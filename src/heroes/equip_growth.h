// Raising a piece's level and star by using up other pieces from the bag.
#pragma once

#include <vector>

#include "core/records/equipment.h"

inline constexpr int kTopEquipStar = 5;
inline constexpr int kFeedsForStar = 2;
/// Stars are priced in stones and paid in coins.
inline constexpr double kCoinsPerStarStone = 10000;

/// Pieces to be used up. Null entries count for nothing.
using EquipFeeds = std::vector<Ref<Equipment>>;

/// What feeding some pieces comes to.
struct Meal {
    int pieces = 0;
    double price = 0;
    double exp = 0;
};
Meal MealOf(const EquipFeeds& feeds);

namespace EquipManager {

/// The price of the next star in stones, and in coins.
double StarupStoneCost(const Equipment& equip);
double StarPrice(const Equipment& equip);
/// The piece as it would be with one more star, runestones and all.
Ref<Equipment> WithNextStar(const Equipment& equip);

}  // namespace EquipManager

namespace GameManager {

/// Pays for the pieces, feeds them and saves. False, with a toast, when there are none or the coins are short.
bool LevelUpEquip(const Ref<Equipment>& equip, const EquipFeeds& matlist);
/// The level that feeding those pieces would reach.
int Equip_lvl_up_to(const Equipment& equip, const EquipFeeds& matlist);

/// The pieces in the bag that can be used up for the next star, in bag order.
EquipFeeds StarFeedsFor(const Equipment& equip);
/// Pays, uses up the two feeds and raises the star. False, with a toast, when it cannot.
bool BuyEquipStar(Equipment& equip, const EquipFeeds& feeds);
/// Raises the star for free, and saves.
void StarUpEquip(Equipment& equip);

}  // namespace GameManager
