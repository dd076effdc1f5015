// The page on which an open run waits: after a restart, or when the player steps out through the settings.
#pragma once

namespace ViewDungeon {

void TempHomePage();

/// Shows the goal and the rewards of the story's current mission, which must exist.
void OpenMissionWindow();

}  // namespace ViewDungeon
