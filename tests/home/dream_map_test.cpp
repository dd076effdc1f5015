#include "home/dream_map.h"

#include <algorithm>
#include <array>
#include <string>
#include <variant>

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

// The dream's picture is a room of its region, in its own shape. On every shape it covers its frame and shows the lamps
// of the back wall below the dream's name; on a tall screen, where the frame has room, the props at the sides of the
// floor stand clear above the title and the buttons laid over the picture, rather than half behind them.
TEST_F(DreamMap, TheDreamsPictureShowsItsRoomClearOfWhatLiesOverIt) {
    Arrive();
    PresentDreamMapENV();
    // Rows of the room, as shares of the picture's height from its top.
    constexpr float kLampsFoot = 0.40f;
    constexpr float kFloorPropsTop = 0.54f;
    constexpr float kFloorPropsFoot = 0.67f;
    for (const char* id : {"Dungeon_0", "Dungeon_30"}) {
        for (const Vec2 pixels : {Vec2{1080, 1920}, Vec2{540, 1200}, Vec2{720, 960}}) {
            SCOPED_TRACE(std::string(id) + " at " + std::to_string(static_cast<int>(pixels.y)));
            Stage::Resize(pixels);
            OpenDreamDetail(id);
            RunFrames(1);
            const std::string sprite = Part("DreamDetail/frame/mask/Image").SpritePath();
            // The map's token of the dream shows the same picture, beneath the page.
            const DrawList list = DrawFrame();
            const auto drawn = std::find_if(list.rbegin(), list.rend(), [&](const DrawItem& item) {
                const auto* image = std::get_if<ImageDraw>(&item.content);
                return image && image->sprite.Path() == sprite;
            });
            ASSERT_NE(drawn, list.rend());
            const Rect picture{drawn->transform.Apply(drawn->rect.min), drawn->transform.Apply(drawn->rect.max)};
            const auto row = [&](float share) { return picture.max.y - share * picture.Height(); };

            const Rect mask = Stage::PixelRect(Part("DreamDetail/frame/mask"));
            EXPECT_TRUE(picture.min.x <= mask.min.x + 1 && picture.max.x >= mask.max.x - 1 &&
                        picture.min.y <= mask.min.y + 1 && picture.max.y >= mask.max.y - 1);
            EXPECT_NEAR(picture.Width() / picture.Height(), 1168.f / 1920, 0.01);
            EXPECT_LT(row(kLampsFoot), Stage::PixelRect(Part("DreamDetail/Info/plate")).min.y);
            if (pixels.y / pixels.x < 2) continue;
            EXPECT_LT(row(kFloorPropsTop), mask.max.y);
            for (const char* over : {"Info/title", "RewardsBtn"})
                EXPECT_GT(row(kFloorPropsFoot), Stage::PixelRect(Part(std::string("DreamDetail/") + over)).max.y)
                    << over;
        }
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
