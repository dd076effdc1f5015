// The one window of the three workshops.
#pragma once

namespace ViewHome {

/// Opens the item workshop, the kitchen or, with neither flag, the equipment workshop: unfiltered and at the top.
void OpenSmithingWindow(bool is_item, bool is_food);
/// Rebuilds the header and the list; with `init` from the top, and otherwise where it was scrolled to.
void RefreshSmithingWindow(bool init);

}  // namespace ViewHome

void WireWorkshops();
