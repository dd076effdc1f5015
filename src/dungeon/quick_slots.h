// The two items that the player keeps at hand in a run. A slot holds the bag's own stack, not a copy.
#pragma once

#include <string_view>
#include <vector>

#include "core/records/item.h"

namespace QuickSlots {

inline constexpr int kCount = 2;

/// Makes the slots the bag's own stacks again after loading, and empties those whose item has left the bag.
void Relink();
/// Empties the slots whose stack is used up.
void DropUsedUp();
/// Gives each empty slot the bag's next battle item.
void FillFromBag();

/// The stacks that the player may put in a slot, in bag order.
std::vector<Ref<Item>> Candidates();
bool Holds(const Ref<Item>& stack);
/// Takes the stack out of its slot, or else puts it in a free one, if there is any.
void Toggle(const Ref<Item>& stack);

}  // namespace QuickSlots

namespace DungeonManager {

/// The stacks of the run bag that can be used in a fight.
std::vector<Ref<Item>> GetBattleItems();

/// Whether the item restores sanity, and so is used without asking for a target.
bool checkIfUseDirectly(std::string_view id);

}  // namespace DungeonManager
