// What using an item does, in each of the three places where one can be used.
#pragma once

#include <string_view>

#include "core/records/hero_in_dungeon.h"
#include "core/records/item.h"

namespace ItemManager {

/// Uses `item.num` pieces from the home inventory, and saves. Only the cat's foods do anything.
void UseItemAtHome(const Item& item);

/// Uses one piece of the run bag on `taker`, and saves. Refuses with a toast and false. In a fight this serves the
/// items that do not spend the turn, and works only while the hero's choice is open.
bool UseItemInDungeon(const Item& item, const Ref<HeroInDungeon>& taker);

/// Spends the hero's turn on one piece of the run bag. `taker` is null for an item aimed at the whole battleground.
/// Refuses with a toast and false, as it does whenever the hero's choice is not open.
bool UseItemInBattle(const Item& item, const Ref<HeroInDungeon>& giver, const Ref<HeroInDungeon>& taker);

/// Whether the item is meant for a fallen fighter.
bool IsReviveItem(std::string_view id);

}  // namespace ItemManager
