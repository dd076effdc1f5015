/*
 * Works out the story's state from the current mission's id, which is empty between missions, and
 * from `missionIndex`, which gives the id of the mission to show or start. It stores nothing
 * itself.
 */
#include "missions/mission_progress.h"

#include "core/game_data.h"
#include "core/language.h"
#include "engine/base/format.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

namespace GameManager {

bool HasMission() { return !data().curMission->ID.empty(); }

std::string StoryMissionId() { return MissionManager::MissionId(data().missionIndex); }

// With no mission current and an index of 12, the story is over if the table has no "Mission_12".
bool IsStoryOver() { return !HasMission() && !MissionManager::dataDict().Contains(StoryMissionId()); }

bool DemandsItem(MissionGoal goal) {
    return goal == MissionGoal::Boss_Item || goal == MissionGoal::Monster_Item || goal == MissionGoal::Have_Item;
}

std::string MissionProgress(const std::string& id) {
    const MissionRow& mission = MissionManager::dataDict()[id];
    if (DemandsItem(mission.goal)) {
        // Item goals count what is held now, so using items up lowers the progress; kill goals
        // read the stored feed instead.
        const Ref<Item> held = DataManager::GetItem(mission.demand.subject);
        return Format("({0}/{1})", held ? held->num : 0, CutAt(mission.demand.text, '/').after);
    }
    if (mission.goal == MissionGoal::Kill_Monster || mission.goal == MissionGoal::Kill_MonsterSP)
        return Format("({0}/{1})", data().curMission->feed, mission.demand.text);
    return "";
}

std::string MissionStripText() {
    if (!HasMission()) return Language::Get("check_mission");
    return MissionManager::GetDes(StoryMissionId()) + MissionProgress(StoryMissionId());
}

}  // namespace GameManager
