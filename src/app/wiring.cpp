/*
 * Calls each feature's wiring function once, grouped by the screen that the feature belongs to.
 * Other code reaches a feature through its port, as the start page does with TutorialStart and an
 * action with BattleView, so a feature has to be wired here before anything asks for its port.
 */
#include "app/wiring.h"

#include "account/windows/account_window.h"
#include "companions/windows/doll_case.h"
#include "companions/windows/orvulan_window.h"
#include "devtools/windows/debug_page.h"
#include "dungeon_view/dungeon_wiring.h"
#include "economy/windows/idle_panel.h"
#include "economy/windows/shops_wiring.h"
#include "heroes/windows/status.h"
#include "home/dream_map.h"
#include "home/home_wiring.h"
#include "home/tutorial/tutorial.h"
#include "items/windows/bag.h"
#include "items/windows/forge.h"
#include "items/windows/workshop/smithing_window.h"
#include "missions/windows/goals_wiring.h"
#include "shell/shell_wiring.h"

void WireFeatures() {
    WireShell();

    // The home screen
    WireHome();
    WireGoals();
    WireShops();
    WireAccount();
    WireDreamMap();
    WireIdleBattle();
    WireOrvulan();
    WireDollCase();
    WireBag();
    WireWorkshops();
    WireForge();
    WireHeroWindows();
    WireTutorial();

    // The dungeon screen
    WireDungeonScreen();

    WireDeveloperTools();
}
