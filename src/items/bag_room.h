#pragma once

#include <cstddef>
#include <utility>

#include "core/player_data.h"

/// Counts every entry as a new stack, so it may warn of a bag that turns out to have room.
inline bool MayOverflowBag(std::size_t items, std::size_t equips) {
    const DataManager::Data& player = DataManager::data();
    return std::cmp_less(player.itemStorage, player.ItemInventory.size() + items) ||
           std::cmp_less(player.equipStorage, player.equipInventory.size() + equips);
}
