// How far the story has come, as the home page, the phone and the mission window tell it.
#pragma once

#include <string>

#include "missions/mission_catalogue.h"

namespace GameManager {

bool HasMission();
/// The current mission, or the one to be started next.
std::string StoryMissionId();
/// No mission is current, and none is left to start.
bool IsStoryOver();
bool DemandsItem(MissionGoal goal);
/// "(2/5)" for a mission that counts items or kills; empty for any other.
std::string MissionProgress(const std::string& id);
/// The goal with its progress, or a call to start the next mission.
std::string MissionStripText();

}  // namespace GameManager
