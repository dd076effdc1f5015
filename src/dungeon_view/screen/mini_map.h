// The map of the floor. It starts in fog and shows the rooms entered, those two steps from them, and those revealed.
#pragma once

#include "core/records/room.h"

namespace ViewDungeon {

/// Draws a room in full: its tunnels, its kind, and whether it is visited or done.
void SetUpRoomOnMap(int x, int y, const Room& room);

/// Follows the player's step in `dir`, and lifts the fog around a room that is still untouched. `kNoMove` starts a new
/// floor.
void RefreshMap(int dir);
/// Rebuilds the map from the run record.
void BackToDungeonSetUpMap();

/// Reveals the rooms that the run's dream items and finders, and the developer's flags, point to.
void CheckDreamItem();

/// The map is on show while exploring and put away for a fight.
void ShowMap(bool shown);

}  // namespace ViewDungeon
