// The mission in progress: starting it, testing its goal and handing it in.
#pragma once

#include <string>

namespace GameManager {

/// Makes `id` the current mission, plays its opening dialogue and saves.
void StartMission(const std::string& id);
/// Credits a mission that asks for draws with those made before it began.
void CheakIfFinshMission(const std::string& id);
/// False while no mission is current.
bool IfMissionFinished();

/// Pays the current mission and steps the chain in one save, so it is paid once whenever the player quits. No mission
/// is current from here until the claim panel's OK runs `OnFinishMissionCompleted`.
void FinishMission();
/// Starts the mission that is next in the chain, if there is one and none is current, and rebuilds the home page.
void OnFinishMissionCompleted();

}  // namespace GameManager

namespace ViewHome {

/// Brings the progress of a goal about floors up to date with the dream's record.
void CheckReachLevelEvent();

}  // namespace ViewHome

/// What the story asks of the home screen.
class StoryView {
public:
    virtual ~StoryView() = default;

    /// The claim panel of a hand-in has been confirmed: rebuild the home page.
    virtual void MissionHandedIn() {}
};
