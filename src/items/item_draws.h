// The random items of the forge and of the companion's clip draws. Each draw gives a stack of one.
#pragma once

#include <string>
#include <vector>

#include "core/records/item.h"

namespace ItemManager {

/// What the forge can make at that rarity, in catalogue order.
std::vector<std::string> ForgeableItems(int rarity);
/// Null when nothing of that rarity can be forged.
Ref<Item> GetRandomItemByClass(int rarity);

Ref<Item> Get_random_hero_clip();
Ref<Item> Get_random_doll_clip();

}  // namespace ItemManager
