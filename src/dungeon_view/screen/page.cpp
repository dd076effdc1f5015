/*
 * Opens and redraws the dungeon page in nested steps: a new floor enters its first room, and
 * entering a room ends in `RefreshDungeonRoom`, which sets every part of the page from the run's
 * data. Returning to an open run takes another path, which rebuilds the map from the record
 * instead of starting it in fog. A fight, or a gamble on offer, owns the page while it lasts, so
 * both the return and the refresh stop early then.
 */
#include "dungeon_view/screen/page.h"

#include "battle/battle_state.h"
#include "companions/orvulan.h"
#include "core/audio_manager.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/movement.h"
#include "dungeon/quick_slots.h"
#include "dungeon/run.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/auto_battle.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/panels/bag/run_bag.h"
#include "dungeon_view/screen/dialogs/choices.h"
#include "dungeon_view/screen/doll_cards.h"
#include "dungeon_view/screen/floor_change.h"
#include "dungeon_view/screen/header.h"
#include "dungeon_view/screen/hero_portrait.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/move_tutorial.h"
#include "dungeon_view/screen/moves.h"
#include "dungeon_view/screen/room_content.h"
#include "dungeon_view/screen/room_view.h"
#include "dungeon_view/screen/sanity.h"
#include "dungeon_view/screen/status_panel.h"
#include "missions/game_events.h"
#include "shell/canvases.h"
#include "shell/transitions.h"
#include "shell/widgets/frames.h"

namespace ViewDungeon {
namespace {

/// The player counts as a beginner, and is given hints, up to this level of the cat.
constexpr double kLastBeginnerLevel = 10;

// A gamble on offer counts as a fight here, so a refresh can't clear it away.
bool IsInFight() { return GameManager::battle().fighting || IsGambleOnOffer(); }

void TurnToPage() {
    DungeonPage().Show();
    FindWindow("TempHomePage").Hide();
}

void ShowPage() {
    TurnToPage();
    RefreshDungeonBackground();
}

void ExplainShield() {
    ViewManager::PopUpInfo(Language::Get("sta_She"), Language::Get("info_1") + "\n\n" + Language::Get("info_1_1"));
}

/// What stays as it is for a whole floor.
void Enter_dungeon_UI_init() {
    OpenCurtain();
    ShowFloorInHeader();
    FindOnPage("Header/san/Hint").SetActive(OrvulanManager::data().Level <= kLastBeginnerLevel);
    ShowHeroPortrait(FindOnPage("Status/Head/ca"));
    ShowHeroDamage(FindOnPage("Status/Head/lv/type"));
    Set_autobat_btn();
    AudioManager::PlayDreamMusic();
}

void OpenEyes() {
    const Node eyelids = MainCanvas().Find("OP").Show();
    eyelids.Get<SpritePlayer>().Play([eyelids] { eyelids.Hide(); });
}

void CloseRunWindows() {
    for (const char* panel : {"ChooseBuffWindow", "ChoosePanel", "DIDropPanel"}) FindOnPage(panel).Hide();
    for (const char* window : {"ItemWindow", "DropPanel"}) FindWindow(window).Hide();
}

void PutFightAway() {
    for (const char* part : {"Battleground/quickUseBar", "Battleground/Monsters", "Status/Bars/TLine", "Status/Buffs"})
        FindOnPage(part).Hide();
    // The skill cards and the tilt belong to the fight as well, so they go together with its bars
    // and monsters.
    CloseSkillcards();
    LevelView();
}

}  // namespace

void CloseFightWindows() {
    // Some of these windows are children of the page and others are found through `FindWindow`, so
    // each name must stay in the list for its own lookup.
    for (const char* window : {"MonsterDetail", "Doll_info", "Skill_list", "SettingWindow", "exchangePanel"})
        FindOnPage(window).Hide();
    for (const char* window : {"DunItemWindow", "QuickItemWindow", "HeroStatus", "ChangeEquip", "filter_panel"})
        FindWindow(window).Hide();
}

void Init() {
    BindSwipes();
    FindOnPage("Header/san/Plus").OnClick(OpenExchangePanel);
    FindOnPage("Status/Bars/SHE").OnClick(ExplainShield);
}

void EnterDungeonPage(bool init) {
    ShowPage();
    EnterDungeonRoom(kNoMove);
    // Entering with `kNoMove` clears the map's cells, so rooms revealed before that call would be
    // lost.
    CheckDreamItem();
    Enter_dungeon_UI_init();
    SetupQuickUseItem(true);
    if (init) {
        OpenItemBuffPanel();
        OpenEyes();
    }
    GameEvents::FloorEntered();
    StartMoveTutorialOnce();
}

void BackToDungeon() {
    // The work runs inside the curtain's callback, so code after a call to `BackToDungeon` can't
    // count on the page being redrawn.
    ViewManager::CurtainCo2([] {
        // A fight that the player has stepped out of is still on the page.
        if (IsInFight()) return TurnToPage();
        ShowPage();
        QuickSlots::Relink();
        BackToDungeonSetUpMap();
        Enter_dungeon_UI_init();
        // With `kNoMove` and no shake this plays an arrival: the view passes through a room
        // without doors into the current one.
        MoveAnimation(kNoMove, false);
        RefreshDungeonRoom();
        OpenItemBuffPanel();
    });
}

void EnterDungeonRoom(int dir) {
    // The order matters. `RefreshMap` lifts the fog only around a room that is still untouched, so
    // it must run before the room is marked as entered. `MoveAnimation` copies the last room's
    // content, so it must run before the refresh replaces it.
    RefreshMap(dir);
    MoveAnimation(dir, false);
    GameManager::MarkRoomEntered();
    RefreshDungeonRoom();
}

void RefreshDungeonRoom() {
    FindOnPage("SettingWindow").Hide();
    if (IsInFight()) return;
    // This comes before the content is drawn, because `ChangeDungeonContent` may lock moves again
    // and its word must be the last.
    GameManager::canMove() = true;
    CloseRunWindows();
    PutFightAway();

    SetupQuickUseItem(false);
    RefreshHeader();
    RefreshDungeonStatus();
    Refresh_dolls(true);
    ShowMap(true);
    ShowMoveButtons();
    FindOnPage("Status/Bag").SetInteractable(true).OnClick(OpenBagInDungeon);

    ChangeDungeonContent(*DungeonManager::GetCurRoom());
    // A swipe leaves this off, so without the reset the content of a room reached by swiping could
    // stay closed to the next touch.
    state().canOpenContent = true;
}

void ShowMoveButtons() { ShowOpenWays(FindOnPage("MoveBtn"), *DungeonManager::GetCurRoom()); }

}  // namespace ViewDungeon
