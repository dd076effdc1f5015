#pragma once

namespace ViewDungeon {

/// Draws the two quick-use slots. With `init`, empty ones are filled from the bag first.
void SetupQuickUseItem(bool init);

/// Lists the items that work for the whole run, if the bag holds any.
void OpenItemBuffPanel();

}  // namespace ViewDungeon
