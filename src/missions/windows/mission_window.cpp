/*
 * Fills and opens the window for the mission that GameManager::StoryMissionId names.
 * OpenMissionWindow hands in a finished mission first and returns without opening anything;
 * otherwise it finds the mission's row, writes name, goal and rewards, binds the two buttons and
 * shows the window last. The buttons keep the mission id by value, so a tap acts on the mission
 * that was drawn.
 */
#include "missions/windows/mission_window.h"

#include "engine/base/numbers.h"
#include "home/home_page.h"
#include "home/phone.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "missions/mission_progress.h"
#include "missions/story.h"
#include "missions/windows/reward_slot.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr Vec2 kGoalAlone{0, -60};
constexpr Vec2 kGoalBelowItem{0, -150};
constexpr float kPairedButtonX = -200;
constexpr Color kIdleLabel{0.5f, 0.5f, 0.5f, 1};

void RefreshHome() {
    HomePage(false);
    RefreshPhone();
}

// Either the emblem or the item block is visible, never both. A goal that demands an item moves
// its text from y -60 to -150 and fills the block from the demand.
void PresentGoal(const Node& target, const std::string& id, const MissionRow& mission) {
    const bool shows_item = GameManager::DemandsItem(mission.goal);
    target.Find("Des")
        .SetText(MissionManager::GetDes(id) + GameManager::MissionProgress(id))
        .SetAnchoredPosition(shows_item ? kGoalBelowItem : kGoalAlone);
    target.Find("Emblem").SetActive(!shows_item);
    const Node block = target.Find("ItemBlock").SetActive(shows_item);
    if (shows_item) ViewManager::PresentItemHelper(mission.demand.Stack(), block);
}

Node Enable(const Node& button, bool acts, const char* kind) {
    ShowAvailable(button, acts, kind);
    button.Find("Text").SetColor(acts ? kWhite : kIdleLabel);
    return button.SetInteractable(acts);
}

// Only one button reacts at a time: "OkBtn" while no mission runs, "StartMissionBtn" while one
// does.
void BindButtons(const Node& window, const std::string& id, MissionGoal goal) {
    const bool running = GameManager::HasMission();
    Enable(window.Find("OkBtn"), !running, "gold").SetTextKey(running ? "finish" : "info_183").OnClick([id] {
        GameManager::StartMission(id);
        RefreshHome();
    });
    // These two goals hide the second button, so "OkBtn" moves from x -200 to the centre.
    const bool has_target = goal != MissionGoal::Clear_Area && goal != MissionGoal::Have_Item;
    window.Find("OkBtn").SetAnchorX(has_target ? kPairedButtonX : 0);
    Enable(window.Find("StartMissionBtn"), running, "green").SetActive(has_target).OnClick([window, id] {
        OpenMissionTarget(id);
        window.Hide();
    });
}

}  // namespace

void OpenMissionWindow() {
    if (GameManager::IfMissionFinished()) {
        GameManager::FinishMission();
        return RefreshHome();
    }
    const std::string id = GameManager::StoryMissionId();
    const MissionRow* mission = MissionManager::dataDict().Find(id);
    if (!mission) return;

    const Node window = FindWindow("MissionWindow");
    window.Find("Name").SetText(MissionManager::GetMissonName(id));
    PresentGoal(window.Find("Target"), id, *mission);
    FillList(ListContent(window.Find("Reward")), mission->rewards, PresentReward);
    BindButtons(window, id, mission->goal);
    window.Show();
}

}  // namespace ViewHome
