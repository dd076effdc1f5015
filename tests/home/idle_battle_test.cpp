/*
 * Runs the idle battle on the home page for long stretches of virtual time and checks what it
 * leaves behind: memory, redraws, the player's chosen dream, the monsters in the room. The fixture
 * switches idling on, opens the enlarged page and makes the hero strong enough to clear rooms
 * quickly. RoomsIn() then serves both to pass time and to show whether the battle is going on.
 */
#include <malloc.h>

#include "battle/battle_state.h"
#include "core/game_data.h"
#include "dungeon/run.h"
#include "economy/idle_chest.h"
#include "economy/windows/idle_panel.h"
#include "engine/loop/main_loop.h"
#include "engine/scene/stage.h"
#include "home/home_page.h"
#include "home/page_parts.h"
#include "home/phone.h"
#include "shell/running_shell.h"
#include "shell/screens.h"

namespace {

using namespace ViewHome;

class IdleBattlePage : public RunningShell {
protected:
    IdleBattlePage() {
        GameManager::data().toturIndex = "null";
        GameManager::data().missionIndex = 20;
        OfflineManager::SetOffline(true);
        Tool("StartPage").Hide();
        ViewManager::HomePage();
        RunFrames(3);
        OpenOffLinePanel();
        DungeonManager::data().hero->P_ATK = DungeonManager::data().hero->M_ATK = 1e9;
    }

    /// Lets that long pass in coarse frames, and counts the rooms entered.
    static int RoomsIn(int seconds) {
        // Takes four steps of 0.25 to the second and counts each step after which the first slot
        // holds another fighter, so a step adds one at most.
        int rooms = 0;
        for (int frame = 0; frame < seconds * 4; ++frame) {
            const Fighter leader = GameManager::battle().monstersInBattle[0];
            MainLoop::Step(0.25, {});
            rooms += GameManager::battle().monstersInBattle[0] != leader;
        }
        return rooms;
    }
};

TEST_F(IdleBattlePage, HoursOfItLeaveTheChosenDreamAloneAndGrowNothing) {
    GameManager::data().dreamID = "Dungeon_3";
    GameManager::data().dreamlvl = 2;
    // A first quarter of an hour lets one-time allocations happen before the memory in use is
    // measured. With more than 100 rooms after that, keeping even 200 bytes for each would break
    // the limit.
    RoomsIn(900);
    const size_t bytes = mallinfo2().uordblks;
    EXPECT_GT(RoomsIn(7200), 100);
    EXPECT_LT(mallinfo2().uordblks, bytes + 20'000);
    EXPECT_EQ(GameManager::data().dreamID, "Dungeon_3");
    EXPECT_EQ(GameManager::data().dreamlvl, 2);
}

TEST_F(IdleBattlePage, BehindAnotherWindowItGoesOnWithoutRedraws) {
    IdlePage().Find("Header/Back").Press();
    OpenPhoneWindow();
    // The clocks change their text as time passes, which would ask for a redraw that has nothing
    // to do with the battle.
    for (const char* clock : {"Header/Time", "PhoneWindow/Top/Time"}) FindWindow(clock).Hide();
    FindWindow("HomePage/bg/HomeBtn-Middle/Quest").Hide();  // a commission arrives meanwhile
    RunFrames(2);
    // Draws what is still pending, so that a later need for a redraw can only come from the minute
    // that follows.
    DrawFrame();
    EXPECT_GT(RoomsIn(60), 0);
    EXPECT_FALSE(Stage::NeedsRedraw());
    EXPECT_FALSE(Stage::IsAnimating());

    HomePage(true);
    RunFrames(0.5);
    EXPECT_TRUE(Stage::IsAnimating());
}

TEST_F(IdleBattlePage, ReopeningKeepsTheLivingMonstersAndFourRowsAList) {
    const MonsterSlots monsters = GameManager::battle().monstersInBattle;
    IdlePage().Find("Header/Back").Press();
    EXPECT_EQ(IdlePage().Scale().x, 0.25f);
    OpenOffLinePanel();
    EXPECT_EQ(GameManager::battle().monstersInBattle, monsters);
    // Rows added again on reopening would raise the count above these five children.
    for (const char* list : {"Header/Speed", "Status/Rewards"}) EXPECT_EQ(IdlePage().Find(list).ChildCount(), 1 + 4);
}

TEST_F(IdleBattlePage, ItStopsWithItsPage) {
    CloseEnlargedIdlePage();
    // Unlike the Back button, after which rooms go on being cleared, this call ends the battle.
    EXPECT_EQ(RoomsIn(60), 0);
}

TEST_F(IdleBattlePage, TheSwitchStopsAndStartsTheWheel) {
    // The fixture left idling on, so the first switch turns it off.
    for (const bool on : {false, true}) {
        SwitchOffLine();
        EXPECT_EQ(OfflineManager::IsOffline(), on);
        EXPECT_EQ(HomeRoot().Find("bg/HomeBtn-Middle/Offline/Image").IsTweening(), on);
    }
}

}  // namespace
