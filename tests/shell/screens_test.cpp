/*
 * Drives the switches between start page, home and dungeon, and checks the loading mask, the
 * curtain and the frames around them. Tests that follow the order of pages plug in a recorder in
 * place of the real screens, ask for a page and let the transition play before reading the record.
 * The host's behaviour, the settings and the flags are set directly to bring about a failed
 * sign-in, a notch or a web link.
 */
#include "shell/screens.h"

#include <gmock/gmock.h>

#include "app/start_page.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/settings.h"
#include "engine/base/state.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "running_shell.h"
#include "shell/transitions.h"

namespace {

using testing::ElementsAre;
using ScreenSwitching = RunningShell;
using StartPage = RunningShell;

// Stands in for both screens at once and notes each call in one list, so their order can be
// checked across the two. The single Init serves both interfaces, and "init" therefore appears
// once for each screen that is loaded.
struct Pages : HomeScreen, DungeonScreen {
    std::vector<std::string> shown;

    void Init() override { shown.push_back("init"); }
    void HomePage(bool) override { shown.push_back("home"); }
    void EnterDungeonPage(bool init) override { shown.push_back(init ? "fresh dungeon" : "dungeon"); }
    void TempHomePage() override { shown.push_back("between runs"); }
};

std::shared_ptr<Pages> WatchPages() {
    const auto pages = std::make_shared<Pages>();
    Plug<HomeScreen>(pages);
    Plug<DungeonScreen>(pages);
    return pages;
}

TEST_F(ScreenSwitching, LoadsAScreenBehindTheMaskOnlyOnce) {
    const auto pages = WatchPages();
    const Node mask = Tool("AdjustFrame/LoadingMask");
    ViewManager::HomePage();
    RunFrames(0.9);
    EXPECT_EQ(mask.GetText(), "LOADING...(5%)");
    RunFrames(1.5);
    EXPECT_EQ(mask.GetText(), "LOADING...(100%)");
    // The screen is already loaded, so it is shown within the call and without the mask.
    ViewManager::HomePage();
    EXPECT_FALSE(mask.IsActive());

    ViewManager::EnterDungeonPage(false);
    RunFrames(2.5);
    ViewManager::EnterDungeonPage(false);
    // The first entry into the dungeon is passed on as a fresh one although the test asked with
    // false; the second keeps the false.
    EXPECT_THAT(pages->shown, ElementsAre("init", "home", "home", "init", "fresh dungeon", "dungeon"));
}

TEST_F(ScreenSwitching, ALoadBegunInsideAMaskTransitionKeepsTheMask) {
    // The load starts its own mask while the transition's is still up. The transition's end must
    // not fade or hide it.
    ViewManager::CurtainCo2(ViewManager::HomePage);
    RunFrames(1.3);
    EXPECT_TRUE(Tool("AdjustFrame/LoadingMask").IsActive());
    EXPECT_EQ(Tool("AdjustFrame/LoadingMask").Opacity(), 1);
}

TEST_F(ScreenSwitching, AMaskHidesItselfOnlyWhenAskedAndNeverHidesALaterOne) {
    const Node mask = Tool("AdjustFrame/LoadingMask");
    int hidden = 0;
    // A negative time means that the mask stays until something else hides it, and its callback
    // does not run.
    ViewManager::ShowLoadingMask("wait", 0.5f, -1, [&] { ++hidden; });
    RunFrames(2);
    EXPECT_TRUE(mask.IsActive());
    EXPECT_EQ(mask.GetColor().a, 0.5f);

    ViewManager::ShowLoadingMask("wait", 0.5f, 0.5f, [&] { ++hidden; });
    RunFrames(0.4);
    EXPECT_TRUE(mask.IsActive());
    RunFrames(0.2);
    EXPECT_FALSE(mask.IsActive());
    EXPECT_EQ(hidden, 1);

    ViewManager::ShowLoadingMask("wait", 0.5f, 0.5f, [&] { ++hidden; });
    // Replaces a mask that was due to go after 0.5 s. The earlier timer must neither hide the new
    // mask nor run its callback, so the count stays at 1.
    ViewManager::ShowLoadingMask("LOADING...", 1);
    RunFrames(1);
    EXPECT_TRUE(mask.IsActive());
    EXPECT_EQ(hidden, 1);
}

TEST_F(ScreenSwitching, FitsTheFramesToTheWindow) {
    EXPECT_FALSE(MainCanvas().TryFind("leftInterset"));
    // A window of 3 to 4 makes the canvas 1920 * 1536 / 2048 = 1440 wide, and the frame gives up
    // 310.6 of that at the sides.
    Stage::Resize({1536, 2048});
    RunFrames();
    const Node bar = MainCanvas().Find("rightInterset");
    EXPECT_NEAR(bar.Size().x, 340.6, 0.1);
    EXPECT_NEAR(Tool("AdjustFrame").Size().x, 1440 - 310.6, 0.1);

    // Set before the resize, which fits the frames anew: the canvas is 1080 by 1920, and the frame
    // loses 80 of its height. The side bar from the wider window is kept but hidden.
    Host::behaviour().notch_pixels = 80;
    Stage::Resize({540, 960});
    RunFrames();
    EXPECT_FALSE(bar.IsActive());
    EXPECT_EQ(MainCanvas().Find("AdjustFrame").Size(), (Vec2{1080, 1840}));
}

TEST_F(StartPage, AnOpenRunIsTakenUpBehindTheCurtain) {
    const auto pages = WatchPages();
    // Marks a run as open, which makes the start lead to the page between runs instead of the home
    // page.
    DataManager::data().inDungeon = 1;
    Tool("op").Show();
    GameManager::StarTheGame();
    EXPECT_FALSE(Tool("op").IsActive());
    EXPECT_TRUE(Tool("Curtain").IsActive());
    RunFrames(1.5);
    EXPECT_FALSE(Tool("Curtain").IsActive());
    EXPECT_THAT(pages->shown, ElementsAre("init", "between runs"));
}

TEST_F(StartPage, AFailedSignInFreesTheButton) {
    GameManager::flags().ForceRequireSignIn = true;
    Tool("StartPage/policy/checkButton").Press();
    // Both attempts use the same start page, so a button left blocked by the failed one would make
    // the second fail too.
    for (const bool works : {false, true}) {
        Host::behaviour().sign_in_works = works;
        Tool("StartPage/startButton").Press();
        RunFrames(2);
        EXPECT_FALSE(Tool("AdjustFrame/LoadingMask").IsActive());
        EXPECT_EQ(Tool("op").IsActive(), works);
    }
}

TEST_F(StartPage, LinksLeadToTheWebSite) {
    std::vector<std::string> opened;
    // Records the address instead of opening it; the pages are appended to the address from the
    // settings.
    Host::behaviour().open_web_page = [&](const std::string& url) { opened.push_back(url); };
    settings().web_address = "https://example.org";
    TapOn(Tool("StartPage/policy/pButton"));
    TapOn(Tool("StartPage/policy/tButton"));
    EXPECT_THAT(opened, ElementsAre("https://example.org/privacy-policy", "https://example.org/term-of-use"));
}

}  // namespace
