#pragma once

#include <string>

namespace ViewHome {

/// Shows the current mission, or the next one to start. A finished mission is handed in instead.
void OpenMissionWindow();
/// Takes the player to where the mission's goal can be worked on.
void OpenMissionTarget(const std::string& mission_id);

}  // namespace ViewHome
