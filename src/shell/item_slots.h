// Fills the kit's Slot, so that a thing looks the same in every window.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewManager {

/// No piece gives an empty slot. "Pin" and "Temp" are hidden: the caller shows them.
void PresentItemHelper(const Ref<Equipment>& equip, const Node& block);
/// An item with no id gives the "add" slot.
void PresentItemHelper(const Item& item, const Node& block);
/// No item gives an empty slot.
void PresentItemHelper(const Ref<Item>& item, const Node& block);
/// `type` is "Item" or "Equip" (any of that rarity), "Candle" or "Energy" (`rare` is the amount), "Empty" or "Plus".
void PresentGeneralItem(std::string_view type, int rare, const Node& block);

/// Fills the stacks that the window of things to bring or to dissolve shows up with empty slots, to the whole rows of
/// four that it holds and at least the three that it shows. None stay none, so that the hint about them can be read.
void PadShelf(std::vector<Ref<Item>>& stacks);

/// The item's picture: dishes, recipes and scrolls share one, and an item without any gets the gem's.
std::string ItemIconPath(const Item& item);

}  // namespace ViewManager
