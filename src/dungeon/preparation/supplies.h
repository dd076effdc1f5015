// The items that a run starts with. While they lie in a supply slot they are out of the home bag.
#pragma once

#include <string>
#include <vector>

#include "core/records/item.h"
#include "engine/base/ref.h"

namespace GameManager {

/// The cat's level that opens a slot. Slot 0 is always open.
constexpr int SupplySlotLevel(int pos) { return 3 * pos + 6; }

/// Whether the bag holds a battle item, a dream item or a scroll.
bool HasSupplies();
/// The bag's stacks of those, and then the one special item that may be brought.
std::vector<Ref<Item>> GetBringableItems();
bool IsItemBrought(const std::string& id);
/// The most of a stack that one slot takes.
int MostToBring(const Item& stack);

/// Moves that many of the item from the bag into the slot, whose old item goes back, and saves.
void ToggleItemBring(const Item& item, int pos);
/// Returns the slot's item to the bag, without saving.
void TakeBackSupply(int pos);

}  // namespace GameManager
