/*
 * Drives the developer tools through the screen as a player would: the map switches, the stat
 * editor of a fighter and the monster viewer. ScreenFight supplies the page and the staged room,
 * taps are played as text commands, and the results are read from the page nodes or from the
 * fighters themselves.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "battle/battle_state.h"
#include "devtools/monster_viewer.h"
#include "devtools/windows/battle_tools.h"
#include "dungeon/run.h"
#include "dungeon_view/dungeon_screen.h"
#include "engine/base/format.h"
#include "shell/popups.h"
#include "support/screen_fight.h"

namespace {

class DungeonTools : public testing::Test, protected ScreenFight {
protected:
    // Uses TryFind because a room that the map does not show yet has no node. The result then
    // tests false, which is how the revealed rooms are counted.
    static Node Cell(GridPos at) {
        return FindOnPage("MapFrame/Map/Content").TryFind(Format("Room_{0}_{1}", at.x, at.y));
    }
};

TEST_F(DungeonTools, MapSwitchesRevealTheExitAndThenTheFloorAtOnce) {
    std::vector<GridPos> rooms;
    GridPos exit{};
    // The rooms and the exit are looked up from the floor itself, so the test does not depend on
    // one layout.
    for (int x = 0; x < DungeonManager::DungeonSize; ++x) {
        for (int y = 0; y < DungeonManager::DungeonSize; ++y) {
            const Ref<Room> room = DungeonManager::RoomAt({x, y});
            if (room) rooms.push_back({x, y});
            if (room && room->type == RoomType::ExitRoom) exit = {x, y};
        }
    }
    ASSERT_FALSE(Cell(exit).TryFind("SpecialIcon/Exit").IsVisible());

    ViewManager::OpenDebugWindow();
    Play("tap DebugConfigPage/exit");
    EXPECT_TRUE(Cell(exit).TryFind("SpecialIcon/Exit").IsVisible());
    // The exit switch must not uncover the whole floor, so some rooms still have no cell. The map
    // switch below then adds the rest.
    EXPECT_LT(std::ranges::count_if(rooms, [](GridPos at) { return !!Cell(at); }), std::ssize(rooms));

    Play("tap DebugConfigPage/map");
    for (const GridPos at : rooms) EXPECT_TRUE(Cell(at)) << at.x << "," << at.y;
}

TEST_F(DungeonTools, StatEditorSetsWhatIsTypedAndLeavesTheRest) {
    Stage("MonsterRoom Mon_1");
    const Fighter monster = GameManager::battle().monstersInBattle[0];
    // Health starts below its maximum, so the 120 in the placeholder shows that the panel displays
    // current health and not the maximum.
    monster->H_maxHp = 300;
    monster->HP = 120;
    const double speed = monster->SPE;

    ViewDungeon::OpenBattleConfigPanel(monster);
    const Node panel = FindOnPage("Battleground/ConfigPanel");
    EXPECT_EQ(panel.Find("HP/InputField/Placeholder").GetText(), "120");
    panel.Find("HP/InputField").SetText("500");
    panel.Find("ATK/InputField").SetText("strong");
    panel.Find("DEF/InputField").SetText("7.5");
    Play("tap DungeonPage/Battleground/ConfigPanel/YesBtn");

    EXPECT_FALSE(panel.IsActive());
    // Typing 500 with a maximum of 300 raises the maximum as well. Text that is no number sets
    // attack to 0, while speed, which was not typed into, keeps its value.
    EXPECT_EQ(monster->HP, 500);
    EXPECT_EQ(monster->H_maxHp, 500);
    EXPECT_EQ(monster->P_ATK, 0);
    EXPECT_EQ(monster->SPE, speed);
    EXPECT_EQ(monster->P_DEF, 7.5);
}

TEST_F(DungeonTools, MonsterViewerBringsTheListedMonsterAndNothingPastTheList) {
    Stage("MonsterRoom Mon_1");
    GameManager::monsterid();
    MonsterViewer& viewer = GameManager::monsterViewer();
    // The test reads entry 3 further down, so the list needs at least four.
    ASSERT_GT(viewer.content.size(), 3U);
    const auto monsters = [] {
        std::vector<std::string> ids;
        for (const Fighter& monster : GameManager::battle().monstersInBattle)
            ids.push_back(monster ? monster->MonsterID : "");
        return ids;
    };

    // One past the end and one before the start: neither index may touch the monsters already
    // there.
    for (const int past : {static_cast<int>(viewer.content.size()), -1}) {
        viewer.j = past;
        const std::vector<std::string> before = monsters();
        GameManager::monsterchange();
        EXPECT_EQ(monsters(), before);
    }
    viewer.j = 3;
    GameManager::monsterchange();
    const std::string shown = Format("Mon_{0}", viewer.content[3]);
    // The staged Mon_1 keeps its place and the listed monster fills the other two.
    EXPECT_EQ(monsters(), (std::vector<std::string>{"Mon_1", shown, shown}));
}

}  // namespace
