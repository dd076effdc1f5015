// The shop that stays open during a run. It takes gems, and what it sells goes home, not into the run bag.
#pragma once

#include <array>

#include "economy/shopping.h"

namespace GemShop {

/// What each offer starts with. Materials never come back; packs do every day.
inline constexpr int kFullStock = 10;

struct Material {
    const char* item_id;
    int count;
    int price;
};

inline constexpr std::array<Material, 5> kMaterials{{
    {"Item_SP_1", 1000, 50},
    {"MemoryClip_0", 5, 200},
    {"MemoryClip_1", 5, 300},
    {"MemoryClip_2", 5, 400},
    {"MemoryClip_3", 5, 500},
}};

/// Better than the packs at home, whose stock they share: no roll gives rarity 1.
inline constexpr std::array<EquipPack, ShopManager::kEquipPacks> kPacks{{
    {20, 5, {-1, 50, 80, 99}, 0},
    {50, 5, {-1, 45, 75, 95}, 0},
    {100, 5, {-1, 35, 67, 92}, 0},
    {500, 9, {-1, 20, 55, 88}, 1},
}};

/// Each sells one if any is left, and shows the goods. False when nothing was sold.
bool BuyMaterial(int index);
bool BuyPack(int index);

}  // namespace GemShop
