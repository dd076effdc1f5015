// What the windows that list or wear equipment share, on both screens. Their templates are in kit/bags.xml.
#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "engine/scene/node.h"
#include "items/bag_choices.h"

/// The one filter of the loaded screen, which all its equipment lists obey.
EquipFilter& ScreenEquipFilter();

/// Lets each FilterSwitch add the number that is its name to `chosen`, or take it out. The list must outlive them.
void BindFilterSwitches(const Node& switches, std::vector<int>& chosen);
void ShowFilterInUse(const Node& button, bool in_use);

/// Opens the screen's "filter_panel" on that filter's stars and rarities. It redraws no list: `on_back` does.
void Equip_filter_panel(const Action& on_back);

/// Makes the "equip_filter" and "equip_sort" below `tools` work, and lights the first while it holds a choice.
/// `on_filtered`, if given, runs in place of `redraw` when the filter panel is left.
void BindFilterAndSort(const Node& tools, const Action& redraw, const Action& on_filtered = {});

/// Fills the "ItemBlock", "Status" and "Entry" below `card`.
void ShowPiece(const Node& card, const Ref<Equipment>& piece);
/// Fills both columns of a ChangeEquip page and shows and labels their buttons. Either piece may be null.
void ShowComparison(const Node& page, const Ref<Equipment>& worn, const Ref<Equipment>& chosen);

/// One of the five worn Slots: an empty one shows what belongs there, and a closed one its "Lock". A tap runs `on_tap`,
/// or says what opens the slot.
void ShowWornSlot(const Node& block, int slot, const Ref<Equipment>& piece, const Action& on_tap);
