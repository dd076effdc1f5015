// The forge, which turns materials into a piece of equipment or a handful of items, by chance.
#pragma once

#include <array>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"

namespace Forge {

enum class Mode { Equip, Item };

inline constexpr int kCatLevel = 3;
/// Tiers count from 1.
inline constexpr int kTiers = 4;
inline constexpr std::array kMaterialIds{"Item_SP_15", "Item_SP_16", "Item_SP_17"};
inline constexpr int kLeastFreeMaterials = 5;
inline constexpr int kMostFreeMaterials = 50;

/// What one forging has made so far. All of it is already the player's, in the bag or in the mail.
struct Result {
    Mode mode = Mode::Equip;
    int rarity = 1;
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    bool mailed = false;

    bool OffersSecond() const { return items.size() + equips.size() == 1; }
};

std::vector<Item> CostOf(Mode mode, int tier);
bool CanAfford(Mode mode, int tier);
/// `roll` is from 0 to 99.
int RarityFor(Mode mode, int tier, int roll);
/// Adds the free second product of the same rarity and saves. It is given only once.
void AddSecondProduct(Result& result);

/// One of each item that the forge can make, the rarest first.
std::vector<Ref<Item>> PossibleItems();

bool HasFreeMaterials();
/// Puts them into the bag and saves. Null once the claims are used up.
Ref<Item> ClaimFreeMaterials();

}  // namespace Forge

namespace GameManager {

/// Pays, hands over the product and saves, all at once. When it cannot, it says why, takes nothing and gives null.
Ref<Forge::Result> Forgestuff(Forge::Mode mode, int tier);

}  // namespace GameManager

namespace ViewHome {

/// Lights the dot of each mode whose materials are gathering, and tells whether the equipment's is lit.
bool Update_forge_reddot();

}  // namespace ViewHome
