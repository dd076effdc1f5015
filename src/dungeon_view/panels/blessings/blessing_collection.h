// The window that lists what lends the run its powers: passive items, dream items and blessings.
#pragma once

#include <string>

namespace ViewDungeon {

/// Opens the window on the tab "Item", "DreamItem" or "Bless".
void OpenBlessInDungeon(const std::string& type);
/// Turns the window to that tab.
void OpenBlessCollectionWin(const std::string& type);

}  // namespace ViewDungeon
