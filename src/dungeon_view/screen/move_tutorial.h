#pragma once

namespace ViewDungeon {

/// Explains walking and the map, on the first dungeon page that a player ever opens.
void StartMoveTutorialOnce();

}  // namespace ViewDungeon
