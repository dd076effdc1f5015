// The developer's page: each button runs a cheat, and then redraws what shows its result, if that is on this screen.
#include "devtools/windows/debug_page.h"

#include <string>
#include <utility>

#include "companions/windows/doll_case.h"
#include "core/notices.h"
#include "core/progression.h"
#include "devtools/debug_flags.h"
#include "devtools/grants.h"
#include "devtools/monster_viewer.h"
#include "devtools/progress_cheats.h"
#include "devtools/windows/battle_tools.h"
#include "devtools/windows/log_console.h"
#include "dungeon_view/screen/mini_map.h"
#include "engine/base/numbers.h"
#include "engine/layout/actions.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "items/smith_levels.h"
#include "items/windows/workshop/smithing_window.h"
#include "missions/story.h"
#include "shell/canvases.h"
#include "shell/popups.h"
#include "shell/screens.h"

namespace {

using namespace GameManager;
using ViewManager::IsDungeonLoaded;
using ViewManager::IsHomeLoaded;

// Shared by the two map switches; it does nothing while no dungeon is loaded.
void RevealMap() {
    if (IsDungeonLoaded()) ViewDungeon::CheckDreamItem();
}

void RedrawDreamMap() {
    if (IsHomeLoaded()) ViewHome::PresentDreamMapENV();
}

void RedrawWorkshop() {
    // The home check comes first, so the window is looked up only while the home screen is loaded.
    if (IsHomeLoaded() && FindWindow("SmithingWindow").IsActive()) ViewHome::RefreshSmithingWindow(false);
}

// Registers an action that flips one flag of `debug()`. The member pointer picks the flag, so one
// function serves all the switches.
void RegisterSwitch(const char* name, bool DebugFlags::*flag, const Action& apply = {}) {
    Actions::Register(name, [flag, apply] {
        debug().*flag = !(debug().*flag);
        // Runs after the flip, because `apply` may read the flag: the console switch passes the
        // new value to `ShowLogConsole`.
        Run(apply);
        ViewManager::OpenDebugWindow();
    });
}

// The cheat runs first, so that the redraw reads the changed records. The redraw is run whatever
// screen is loaded, so it must check that itself where it matters.
void RegisterCheat(const char* name, const Action& cheat, const Action& redraw = {}) {
    Actions::Register(name, [cheat, redraw] {
        cheat();
        Run(redraw);
    });
}

void RegisterSwitches() {
    RegisterSwitch("ToggleWinAllFight", &DebugFlags::debug_winFight);
    RegisterSwitch("ToggleImmute", &DebugFlags::debug_immute);
    RegisterSwitch("ToggleCheat", &DebugFlags::debug_cheat);
    RegisterSwitch("Toggle_showmap", &DebugFlags::debug_showmap, RevealMap);
    RegisterSwitch("Toggle_showexit", &DebugFlags::debug_showexit, RevealMap);
    RegisterSwitch("Toggle_speedup", &DebugFlags::debug_speedup);
    RegisterSwitch("Toggle_sancheat", &DebugFlags::debug_sancheat);
    RegisterSwitch("Toggle_ingameConsole", &DebugFlags::debug_ingameConsole,
                   [] { ShowLogConsole(debug().debug_ingameConsole); });
    RegisterSwitch("Toggle_ShowThreat", &DebugFlags::debug_ShowThreat);
}

void GrantWhatIsTyped(const Node& field) {
    // Taken before the field is cleared. The bag then follows the screen: the run's while a
    // dungeon is loaded, otherwise the one at home.
    const std::string typed = field.GetText();
    field.SetText("");
    AddItem(typed, IsDungeonLoaded() ? GrantTo::RunBag : GrantTo::HomeBag);
}

void RegisterGrants() {
    RegisterCheat("AddCoins", AddCoins);
    RegisterCheat("AddGem", AddGem);
    RegisterCheat("AddEnergy", AddEnergy, ViewManager::UpdateAllTagUI);
    RegisterCheat("AddSan", AddSan);
    // `AddEquip` has two forms; the lambda picks the one without arguments, which grants a random
    // piece.
    RegisterCheat("AddEquip", [] { AddEquip(); });
    RegisterCheat("AddMat", AddMat);
    RegisterCheat("Add_doll_clip", Add_doll_clip);
    RegisterCheat("AddStone", AddStone);
    RegisterCheat("UnlockAllDoll", UnlockAllDoll, [] {
        if (IsHomeLoaded()) ViewHome::Open_doll_case();
    });
    Actions::Register("AddItem", GrantWhatIsTyped);
}

// These actions carry an amount, which `RegisterCheat` cannot pass on, so they are registered
// apart. The workshop is redrawn after the experience is added.
void RegisterSmithExp(const char* name, void (*add)(int)) {
    Actions::Register(name, [add](int amount) {
        add(amount);
        RedrawWorkshop();
    });
}

void RegisterLevels() {
    RegisterCheat("AddCatLvl", AddCatLvl);
    RegisterCheat("AddHeroLvl", AddHeroLvl);
    RegisterCheat("ResetOrvulanLvl", ResetOrvulanLvl);
    RegisterCheat("ResetHeroLvl", ResetHeroLvl);
    RegisterCheat("AddSmithLevel", LevelUpEquipSmith, RedrawWorkshop);
    RegisterCheat("AddItemSmithLevel", LevelUpItemSmith, RedrawWorkshop);
    RegisterCheat("ResetSmithLevel", ResetSmithLevel, RedrawWorkshop);
    RegisterCheat("ResetItemSmithLevel", ResetItemSmithLevel, RedrawWorkshop);
    RegisterSmithExp("AddSmithExp", DataManager::Add_Equip_smith_exp);
    RegisterSmithExp("AddItemSmithExp", DataManager::Add_Item_smith_exp);
}

void RegisterStoryAndMap() {
    RegisterCheat("FinishMissionNow", FinishMissionNow);
    RegisterCheat("FinishAllQuest", FinishAllQuest);
    // `ResetMissions` only clears the record, so the follow-up opens the home page and then starts
    // the first mission.
    RegisterCheat("ResetMissions", ZrDebugItem::ResetMissions, [] {
        ViewHome::HomePage(false);
        StartMission("Mission_0");
    });
    RegisterCheat("UnlockAllDiff", UnlockAllDiff, RedrawDreamMap);
    RegisterCheat("UnlockAllMap", UnlockAllMap, RedrawDreamMap);
    RegisterCheat("ClearUnlockAllMap", ClearUnlockAllMap, RedrawDreamMap);
    RegisterCheat("ResetMapDungeons", ZrDebugItem::ResetMapDungeons, RedrawDreamMap);
    RegisterCheat("UnlockNextMapDungeon", ZrDebugItem::UnlockNextMapDungeon, RedrawDreamMap);
    RegisterCheat("UnlockAllMapDungeon", ZrDebugItem::UnlockAllMapDungeon, RedrawDreamMap);
}

/// An empty field steps on to the next monster, and round to the first.
void ViewMonster(const Node& field) {
    // The list is filled before the position is worked out, because the wrap depends on its
    // length.
    monsterid();
    MonsterViewer& viewer = monsterViewer();
    // Typed text is a position, not a monster's number. With 3 monsters an empty field goes from 1
    // to 2 and from 2 to 0; a position past the end also goes to 0. Unreadable text counts as
    // empty.
    viewer.j = ParseInt(field.GetText()).value_or(viewer.j < std::ssize(viewer.content) - 1 ? viewer.j + 1 : 0);
    field.SetText("");
    monsterchange();
}

void PlayEvent(const Node& field) {
    // Text that is no number plays event 0, and outside a dungeon nothing happens.
    if (IsDungeonLoaded()) ViewDungeon::AAADungeonEventTest(ParseInt(field.GetText()).value_or(0));
}

}  // namespace

// Puts the action names in place, grouped by what they change. The last two, like "AddItem",
// receive the input field and read it themselves.
void WireDeveloperTools() {
    RegisterSwitches();
    RegisterGrants();
    RegisterLevels();
    RegisterStoryAndMap();
    Actions::Register("ViewMonster", ViewMonster);
    Actions::Register("AAADungeonEventTest", PlayEvent);
}
