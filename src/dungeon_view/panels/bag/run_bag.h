#pragma once

namespace ViewDungeon {

/// Opens the run bag on its equipment, and locks moves until the room is refreshed.
void OpenBagInDungeon();

}  // namespace ViewDungeon
