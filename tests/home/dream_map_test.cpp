#include "home/dream_map.h"

#include <array>

#include "core/game_data.h"
#include "core/player_data.h"
#include "engine/scene/stage.h"
#include "home/results_panel.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/running_shell.h"
#include "shell/screens.h"

namespace {

using namespace ViewHome;

class DreamMap : public RunningShell {
protected:
    static void Arrive() {
        GameManager::data().toturIndex = "null";
        Tool("StartPage").Hide();
        ViewManager::HomePage();
        RunFrames(3);
    }
    static Node Part(std::string_view path) { return DreamMapWindow().Find(path); }
};

TEST_F(DreamMap, PresentedWhileHiddenItUncoversTheScreenAndAnnouncesAnAreaOnce) {
    Arrive();
    DataManager::data().AreaUnlockMsg = "Top Floor";
    PresentDreamMap();
    EXPECT_TRUE(MainCanvas().Find("CloseEye").IsActive());
    RunFrames(1);
    EXPECT_FALSE(MainCanvas().Find("CloseEye").IsActive());
    EXPECT_TRUE(Tool("PopUpWindow").IsVisible());
    EXPECT_EQ(DataManager::data().AreaUnlockMsg, "");

    Part("Map/ScrollView/Viewport/Content/Areas/area0").Press();
    EXPECT_TRUE(Part("DreamDetail").IsVisible());
}

TEST_F(DreamMap, ACommissionsShortcutHidesTheSweepUntilTheNextOrdinaryVisit) {
    Arrive();
    PresentDreamMapENV();
    GameManager::data().inQuestDungeon = true;
    OpenDreamDetail("Dungeon_0");
    EXPECT_FALSE(Part("DreamDetail/InstantClear").IsActive());
    EXPECT_FALSE(Part("DreamDetail/RewardsBtn").IsActive());

    ENV_DreamTapped(0);
    EXPECT_TRUE(Part("DreamDetail/InstantClear").IsActive());
    EXPECT_TRUE(Part("DreamDetail/RewardsBtn").IsActive());
}

// A taller screen gives its height to the dream's picture: the picture stays as far below the top and the buttons as
// far above the foot as on the shape the page was drawn for, with nothing left floating between empty bands.
TEST_F(DreamMap, TheDreamPageFillsEveryShapeOfScreen) {
    Arrive();
    PresentDreamMapENV();
    const auto gaps = [](Vec2 pixels) {
        Stage::Resize(pixels);
        OpenDreamDetail("Dungeon_8");
        RunFrames(1);
        const Rect page = Stage::PixelRect(Part("DreamDetail"));
        const float units = Part("DreamDetail").Size().y / page.Height();
        const Rect picture = Stage::PixelRect(Part("DreamDetail/frame"));
        const Rect enter = Stage::PixelRect(Part("DreamDetail/EnterDream"));
        return std::array{(page.max.y - picture.max.y) * units, (enter.min.y - page.min.y) * units,
                          picture.Height() * units};
    };
    const auto drawn_for = gaps({1080, 1920});
    for (const Vec2 pixels : {Vec2{540, 1200}, Vec2{720, 960}}) {
        const auto shape = gaps(pixels);
        const float taller = Part("DreamDetail").Size().y - 1920;
        EXPECT_NEAR(shape[0], drawn_for[0], 1) << pixels.y;
        EXPECT_NEAR(shape[1], drawn_for[1], 1) << pixels.y;
        EXPECT_NEAR(shape[2], drawn_for[2] + taller, 1) << pixels.y;
    }
}

TEST_F(DreamMap, TheResultsWarnOfAFullBagAndCloseWithNoDreamChosen) {
    Arrive();
    const Node panel = FindWindow("ClaimItemPanel");
    DataManager::data().itemStorage = static_cast<int>(DataManager::data().ItemInventory.size()) + 1;
    const Ref<Item> coins = MakeItem(kCoinId, 5);
    ShowInstantClearResult({coins}, {});
    EXPECT_FALSE(panel.Find("Title/info").IsActive());
    ShowInstantClearResult({coins, coins}, {});
    EXPECT_TRUE(panel.Find("Title/info").IsActive());

    panel.Find("OkBtn").Press();
    EXPECT_FALSE(panel.IsActive());
}

}  // namespace
