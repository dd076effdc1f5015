// The two quick-use slots of the dungeon page, and the window in which their items are picked.
#pragma once

#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// Draws the two quick-use slots. With `init`, empty ones are filled from the bag first.
void SetupQuickUseItem(bool init);

/// Opens the window that picks the slots' items. `on_close` may be empty.
void SelectQuickItem(const Action& on_close);
/// Draws the slots' items into the two children of a bag's `row`; a tap on either opens the picker.
void ShowQuickItemsInBag(const Node& row, const Action& reopen_bag);

/// Lists the items that work for the whole run, if the bag holds any.
void OpenItemBuffPanel();

}  // namespace ViewDungeon
