// What the party carries in a run, kept apart from the home inventories until the run ends.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/item.h"

struct DiscardChoice;

namespace DungeonManager {

/// Stacks a copy of `item`; coins go to the run's purse. Never refuses: callers ask `HasRoomFor` first.
void AddItem(const Item& item);
/// Takes `item.num` of that id in all, over however many stacks hold it. `item` may be one of those stacks.
void RemoveItem(const Item& item);
/// Drops a whole stack for nothing, and takes it out of its quick slot.
void ThrowAway(const Item& stack);
/// The same for the chosen things, whose price goes to the run's purse.
void Sell(const DiscardChoice& choice);

/// The first stack with exactly this id, or null.
Ref<Item> GetItem(std::string_view id);
bool IfHaveItem(std::string_view id);
/// Whether the id of any stack contains `id`. False before the first run.
bool CheckBuffItem(std::string_view id);
bool IfHaveDreamItem(std::string_view id);
/// The bag's own scroll stacks, in bag order.
std::vector<Ref<Item>> GetScrollSkills();
/// The stacks that work for the whole run just by being carried, in bag order.
std::vector<Ref<Item>> GetPassiveItems();

/// The slots in use. Special items take none.
int GetNumOfAllItems();
int FreeBagSlots();
/// False for a special item and for one that joins a stack.
bool NeedsNewSlot(const Item& item);
bool HasRoomFor(const Item& item);

}  // namespace DungeonManager
