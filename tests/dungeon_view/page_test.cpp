/*
 * Checks the dungeon page against a small floor whose rooms and tunnels are known: what the map
 * reveals, how swipes and taps act, how rooms are drawn, and what survives a restart or a kill.
 * The fixture digs the floor into the run and then enters the page, which draws from the run.
 * Tests walk with MoveInDungeon or a swipe, and compare the run's data with the cells, markers and
 * background on the page. Positions are easy to work out, since one room is 100 units on the map.
 */
#include "dungeon_view/screen/page.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "core/game_data.h"
#include "dungeon/entering.h"
#include "dungeon/rooms.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/mini_map.h"
#include "dungeon_view/screen/moves.h"
#include "dungeon_view/screen/path_search.h"
#include "engine/base/format.h"
#include "support/screen_fight.h"

namespace {

using namespace ViewDungeon;

// The floor, with S for the start:   B-E
//                                    |
//                                    . M      M lies beside the corridor, but is reached only from T.
//                                    | |
//                                    .-T
//                                    |
//                                    S
constexpr GridPos kStart{10, 10}, kFork{10, 11}, kCorridor{10, 12}, kBoss{10, 13}, kExit{11, 13};
constexpr GridPos kTreasure{11, 11}, kMonster{11, 12};

// Puts the player at the start with the page already open. The floor must be dug before the page
// is entered, and the wait after it lets the entry finish before a test acts.
class Page : public testing::Test, protected ScreenFight {
protected:
    Page() {
        Dig();
        EnterDungeonPage(false);
        driver.Wait(2);
    }

    static DungeonManager::Data& run() { return DungeonManager::data(); }

    // Replaces the whole floor, so it can also be called in mid-test to stand for the next one.
    // The page does not follow until it is entered again.
    static void Dig() {
        run().levelMap = {};
        run().D_playerPos = kStart;
        run().levelMap[kStart] = New<Room>(RoomType::EmptyRoom);
        // Direction 0 adds one to y and 1 adds one to x, while 2 and 3 lead back the same ways.
        // The room at from must be dug already, because its tunnel list is written too; that is
        // why the fork comes before the treasure room, and the treasure room before the monster's.
        const auto tunnel = [](GridPos from, int dir, RoomType type) {
            const Ref<Room> room = run().levelMap[Neighbour(from, dir)] = New<Room>(type);
            run().levelMap[from]->tunnelList[dir] = room->tunnelList[Opposite(dir)] = 1;
        };
        tunnel(kStart, 0, RoomType::EmptyRoom);
        tunnel(kFork, 0, RoomType::EmptyRoom);
        tunnel(kCorridor, 0, RoomType::BossRoom);
        tunnel(kBoss, 1, RoomType::ExitRoom);
        tunnel(kFork, 1, RoomType::TreatureRoom);
        tunnel(kTreasure, 0, RoomType::MonsterRoom);
    }

    // A room that is not on the map yet gives an empty node, which tests as false. That is what
    // the plain Cell(...) checks rely on.
    static Node Cell(GridPos at) {
        return FindOnPage("MapFrame/Map/Content").TryFind(Format("Room_{0}_{1}", at.x, at.y));
    }
    static bool Shows(GridPos at, std::string_view part) { return Cell(at).TryFind(part).IsVisible(); }

    // The finger pulls the floor, so the player goes the other way: a drag towards negative y is a
    // step in direction 0, and one towards negative x is a step in direction 1.
    void Swipe(Vec2 by) {
        driver.Drag(FindOnPage("Content"), by);
        driver.Wait(1);
    }
};

TEST_F(Page, TheFogLiftsTwoStepsAheadWithoutTellingWhatIsThere) {
    // Steps are counted along tunnels. From S, the treasure room is two away and has a cell
    // without its icon, while the monster and the boss are three away and have no cell.
    EXPECT_TRUE(Shows(kTreasure, "Tunnel"));
    EXPECT_FALSE(Shows(kTreasure, "Icon/Box"));
    EXPECT_FALSE(Cell(kMonster) || Cell(kBoss));

    // From the fork the monster and the boss are two steps away, and the exit is three.
    MoveInDungeon(0);
    EXPECT_TRUE(Cell(kMonster) && Cell(kBoss));
    EXPECT_FALSE(Cell(kExit));

    // Entering the room reveals the chest, but it is drawn open only once the room is finished.
    MoveInDungeon(1);
    EXPECT_TRUE(Shows(kTreasure, "Icon/Box"));
    EXPECT_FALSE(Shows(kTreasure, "Icon/Box/open"));
    GameManager::FinishRoom();
    EXPECT_TRUE(Shows(kTreasure, "Icon/Box/open"));

    Dig();
    EnterDungeonPage(false);
    EXPECT_FALSE(Shows(kTreasure, "Icon/Box")) << "a new floor starts clean";
    EXPECT_FALSE(Cell(kMonster));
}

TEST_F(Page, ARestartBringsBackTheMapItsRevealsAndTheQuickSlots) {
    Play("give run Item_BA_27 2");
    run().D_DreamItems.push_back(New<DreamItem>("DItem_14", 2));
    CheckDreamItem();
    // The exit is four steps away, so this cell comes from the dream item and not from walking.
    EXPECT_TRUE(Shows(kExit, "SpecialIcon/Exit"));
    MoveInDungeon(0);
    // The first slot holds a copy, so giving it another id leaves the stack in the bag as it was.
    // The second slot is that stack itself.
    run().D_quickUseItem = {New<Item>(*run().D_items.back()), run().D_items.back()};
    run().D_quickUseItem[0]->id = "Item_BA_2";

    Play("restart\nbegin\nuntil TempHomePage/BotLine/Continue\ntap TempHomePage/BotLine/Continue\nwait 2");
    EXPECT_TRUE(Shows(kFork, "Icon/Empty/visit"));
    EXPECT_TRUE(Cell(kBoss));
    EXPECT_TRUE(Shows(kExit, "SpecialIcon/Exit"));
    // The player is one room above the start, so the map has moved down by 100.
    EXPECT_EQ(FindOnPage("MapFrame/Map").AnchoredPosition(), (Vec2{0, -100}));
    // The slot whose item is not in the bag is gone after loading, and the other refers to the
    // bag's stack again.
    EXPECT_EQ(run().D_quickUseItem, std::vector{run().D_items.back()});
}

TEST_F(Page, FindersShowOnlyTheirKindAndTheMapShowsEverything) {
    Play("give run Item_DU_31");
    CheckDreamItem();
    EXPECT_TRUE(Shows(kMonster, "SpecialIcon/Monster"));
    // The monster's cell is there for its special icon alone: its tunnels stay hidden, and no
    // other kind is given away.
    EXPECT_FALSE(Shows(kMonster, "Tunnel") || Shows(kTreasure, "SpecialIcon/Box") || Cell(kBoss));

    Play("give run DItem_5");
    CheckDreamItem();
    EXPECT_TRUE(Shows(kBoss, "Icon/Boss") && Shows(kExit, "Icon/Exit") && Shows(kMonster, "Tunnel"));
    // A room that is revealed does not count as visited.
    EXPECT_FALSE(Shows(kBoss, "Icon/Empty/visit"));
}

TEST_F(Page, ACrashLeavesThePlayerInTheSameRoomWithItsChestLooted) {
    for (const int dir : {0, 1}) MoveInDungeon(dir);
    Play("wait 1\ntap DungeonPage/Content/Treature\nwait 0.5\ntap DungeonPage/NormalBox/yesbtn");
    Play("until DropPanel/OkBtn\ntap DropPanel/OkBtn");
    // Both are noted after the loot is taken, so a chest paid out twice or a step charged again on
    // loading would show.
    const double sanity = run().D_san;
    const double coins = run().D_coins;

    Play("kill\nbegin\nuntil TempHomePage/BotLine/Continue\ntap TempHomePage/BotLine/Continue\nwait 2");
    EXPECT_EQ(run().D_playerPos, kTreasure);
    EXPECT_EQ(run().D_san, sanity);
    EXPECT_EQ(run().D_coins, coins);
    EXPECT_TRUE(FindOnPage("Content/Treature/open").IsVisible());
    EXPECT_TRUE(Shows(kTreasure, "Icon/Box/open"));
    EXPECT_FALSE(Shows(kMonster, "Icon/Monster") || Cell(kExit));
    // The treasure room is one to the right of the start and one up, hence 100 and 100.
    EXPECT_EQ(FindOnPage("MapFrame/Map/Here").AnchoredPosition(), (Vec2{100, 100}));
}

TEST_F(Page, ThePathSearchStopsAfterItsThirtySteps) {
    const std::vector<int> tried = FingShortWay();
    // Without this check, taking the first four entries below could run past the end.
    ASSERT_GE(tried.size(), 4u);
    // Three steps up and one to the right lead from S through the fork, the corridor and the boss
    // room to the exit.
    EXPECT_EQ(std::vector(tried.begin(), tried.begin() + 4), (std::vector{0, 0, 0, 1}));
    // Neither the floor nor the player has changed, so the empty answer comes from what the first
    // search left behind.
    EXPECT_TRUE(FingShortWay().empty());
}

TEST_F(Page, OneSwipeIsOneStepAndAWallOrATapIsNone) {
    const double sanity = run().D_san;
    // The first drag is too short to count. The second is long enough but asks for direction 3,
    // where the start has no tunnel. Neither may cost sanity or switch taps off.
    Swipe({0, -20});
    Swipe({200, 0});
    EXPECT_EQ(run().D_playerPos, kStart);
    EXPECT_EQ(run().D_san, sanity);
    EXPECT_TRUE(state().canOpenContent);

    Swipe({0, -200});
    EXPECT_EQ(run().D_playerPos, kFork);
    // The longer axis decides, so the drift of 40 is ignored. Each of the two steps costs one
    // sanity.
    Swipe({-200, 40});
    EXPECT_EQ(run().D_playerPos, kTreasure);
    EXPECT_EQ(run().D_san, sanity - 2);
}

TEST_F(Page, APlainTapAfterASwipeOpensWhatTheSwipeCouldNot) {
    for (const char* room : {"BuffRoom 1", "EventRoom 0"}) {
        SCOPED_TRACE(room);
        // The room is prepared first, and the step that follows enters it.
        Play(std::string("prepare room ") + room);
        MoveInDungeon(0);
        driver.Wait(1);
        const Node object = FindOnPage(room[0] == 'B' ? "Content/Buff" : "Content/Event");

        // A swipe with no way to go leaves taps off, and a tap that comes while they are off keeps the object.
        Swipe({150, 150});
        EXPECT_FALSE(state().canOpenContent);
        // Press acts on the object alone and leaves taps off, whereas the driver's tap further
        // down does open it.
        object.Press();
        EXPECT_TRUE(object.IsInteractable());

        driver.Tap(object);
        driver.Wait(2.5);
        EXPECT_FALSE(object.IsInteractable());
        EXPECT_TRUE(FindOnPage(room[0] == 'B' ? "ChooseBuffWindow" : "EventPanel").IsVisible());
        if (room[0] == 'B')
            RefreshDungeonRoom();
        else
            driver.Tap("DungeonPage/EventPanel/nobtn");
        // Back to the start, so that the next round steps into the fork afresh.
        MoveInDungeon(2);
    }
}

TEST_F(Page, EveryRedrawOfAFightRoomRollsItsMonstersAgainAndTheFightTakesTheLast) {
    Play("prepare room MonsterRoom");
    MoveInDungeon(0);
    driver.Wait(1);
    // This is a reference, so it follows each redraw, while first and last are copies of what slot
    // 0 held at the time.
    const MonsterSlots& monsters = GameManager::battle().monstersInBattle;
    const Fighter first = monsters[0];
    RefreshDungeonRoom();
    RefreshDungeonRoom();
    const Fighter last = monsters[0];
    EXPECT_NE(last, first);

    driver.Tap(FindOnPage("Content/Monster/FightBtn"));
    ASSERT_TRUE(driver.WaitFor([] { return GameManager::battle().fighting; }, 3));
    // The search covers all slots, so the test does not depend on where the fight places the
    // monster.
    EXPECT_NE(std::ranges::find(monsters, last), monsters.end());
    EXPECT_EQ(std::ranges::find(monsters, first), monsters.end());
}

TEST_F(Page, QuickStepsLeaveTheViewAndTheMapInPlace) {
    // The next step comes 0.1 after the last, to catch movements that are still running. The walk
    // goes fork, treasure room, fork, start, fork, and so ends one room above the start.
    for (const int dir : {0, 1, 3, 2, 0}) {
        MoveInDungeon(dir);
        driver.Wait(0.1);
    }
    driver.Wait(1);
    EXPECT_EQ(FindOnPage("Content").AnchoredPosition(), Vec2{});
    EXPECT_EQ(FindOnPage("MapFrame/Map").AnchoredPosition(), (Vec2{0, -100}));
    // The marker may be anywhere from 100 to 130, not at one exact height.
    EXPECT_NEAR(FindOnPage("MapFrame/Map/Player").AnchoredPosition().y, 115, 15);
    for (const Node& layer : FindOnPage("Background").Children()) EXPECT_EQ(layer.ChildCount(), 1) << "old content";

    // The fork has tunnels ahead, to the right and back, but none to the left, and the pieces must
    // match that.
    const Node pieces = FindOnPage("Background/back/Pieces");
    for (const char* open : {"FarDoor", "FarDoorLight", "RightDoor", "WayBack"})
        EXPECT_TRUE(pieces.Find(open).IsActive()) << open;
    for (const char* shut : {"LeftDoor", "FarWall", "Reflection"}) EXPECT_FALSE(pieces.Find(shut).IsActive()) << shut;
}

TEST_F(Page, ClocktowerRoomsKeepTheirLook) {
    EXPECT_FALSE(run().levelMap[kStart]->bgContent);
    // The start was entered before the dream was changed and has no look of its own. The rooms
    // entered from here on get one.
    GameManager::data().dreamID = "Dungeon_45";
    for (const int dir : {0, 0}) MoveInDungeon(dir);
    const std::vector<int> look = run().levelMap[kFork]->bgContent.value();
    ASSERT_EQ(look.size(), 1u);
    // Going back must reuse the stored look instead of choosing a new one.
    MoveInDungeon(2);
    EXPECT_EQ(run().levelMap[kFork]->bgContent, look);
    EXPECT_EQ(FindOnPage("Background/front").SpritePath(), Format("DungeonBg/10_0_{0}", look[0]));
}

TEST_F(Page, NothingCanBeTappedOnTheWayDownstairs) {
    GameManager::Go_deeper_in_dream();
    // The times matter: at 1.2 the way down is still under way and the button cannot be reached,
    // and 0.5 later the controls are back and the background is at its normal scale.
    driver.Wait(1.2);
    EXPECT_FALSE(Driver::TapPoint(FindOnPage("Header/Setting")));
    driver.Wait(0.5);
    EXPECT_FALSE(Driver::Controls().empty());
    EXPECT_EQ(FindOnPage("Background").Scale(), (Vec2{1, 1}));
}

}  // namespace
