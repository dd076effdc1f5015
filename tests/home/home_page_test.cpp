/*
 * Plays the home page as a player would, on a running shell with a virtual clock. Arrive() fixes
 * the time and the mission and opens the page; a test then presses, drags or lets time pass and
 * reads the nodes back. State that the page reads on opening, such as saved stamps or the offline
 * switch, has to be set before Arrive(). RunFrames() counts in seconds, and those spent in
 * Arrive() count towards the timers too.
 */
#include "home/home_page.h"

#include <cmath>

#include "core/android_or_ios.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/player_data.h"
#include "economy/idle_chest.h"
#include "economy/welfare.h"
#include "economy/windows/black_market.h"
#include "economy/windows/welfare_panel.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "home/item_reveal.h"
#include "home/phone.h"
#include "home/room.h"
#include "home/settings_window.h"
#include "items/inventory.h"
#include "missions/mission_catalogue.h"
#include "missions/quests.h"
#include "missions/windows/mission_window.h"
#include "shell/running_shell.h"
#include "shell/screens.h"
#include "shell/window_parts.h"

namespace {

using namespace ViewHome;

class AtHome : public RunningShell {
protected:
    // The clock and the mission are set before the page is shown, because its first drawing
    // depends on them. The time must be valid ISO text, since the parsed result is used unchecked.
    static void Arrive(int mission, const char* time = "2030-01-01T12:00:00") {
        Clock::SetVirtual(*DateTime::ParseIso(time));
        GameManager::data().toturIndex = "null";
        GameManager::data().missionIndex = mission;
        Tool("StartPage").Hide();
        ViewManager::HomePage();
        RunFrames(3);
    }
};

TEST_F(AtHome, TheIdleWheelKeepsItsPaceHoweverOftenThePageIsRebuilt) {
    OfflineManager::SetOffline(true);
    Arrive(20);
    const Node wheel = HomeRoot().Find("bg/HomeBtn-Middle/Offline/Image");
    const float before = wheel.Rotation();
    for (int i = 0; i < 3; ++i) HomePage(true);
    RunFrames(0.5);
    // Half a second is a quarter turn. A rebuild that started a further turn on top of the old one
    // would carry the wheel beyond it. The remainder brings the difference within half a turn
    // either way, so passing 360 does no harm.
    EXPECT_NEAR(std::remainder(wheel.Rotation() - before, 360), -90, 4);
}

TEST_F(AtHome, AGiftRestsEvenIfTheGameWasSuspendedDuringItsVideo) {
    Arrive(20);
    std::function<void(bool)> end_video;
    // Keeps the video's completion callback instead of playing anything, so the test chooses when
    // the video ends.
    Host::behaviour().play_advert = [&](std::function<void(bool)> done) { end_video = std::move(done); };
    constexpr int kVideoGift = 5;
    // Looked up afresh on each use, so a list rebuilt in between cannot leave the test holding an
    // old button.
    const auto button = [] { return ListContent(HomeRoot().Find("WelfarePanel")).Child(kVideoGift).Find("bg/Button"); };
    InitWelfarePanel();
    button().Press();
    RunFrames(0.5);
    // The clock jumps without frames being run, as it does for a suspended game.
    Clock::Advance(TimeSpan::FromSeconds(30));
    RunFrames(1.5);
    end_video(true);
    RunFrames(0.5);
    // Uses must remain, or the button would be dead because the gift was spent and not because it
    // is resting.
    EXPECT_GT(WelfareManager::UsesLeft(kVideoGift), 0);
    EXPECT_FALSE(button().IsInteractable());
}

TEST_F(AtHome, TheMarketDotWaitsThreeMinutesOfDaylightEvenAfterAnUnreadableStamp) {
    DataManager::Zr_SaveValue_InOtherKeyValueSavePairs(PrefKey::MarketFreeItem, "soon");
    Arrive(1, "2030-01-01T17:50:00");
    EXPECT_TRUE(IsRoomSunlit());
    const Node dot = HomeRoot().Find("bg/HomeBtn-Far/WindowLook/reddot");
    // The steps add up from 17:50: at 17:52 the wait is not over, at 17:54 it is, and at 18:01 the
    // daylight has gone and the dot with it.
    for (const auto& [minutes_on, lit] : {std::pair{2, false}, {2, true}, {7, false}}) {
        Clock::Advance(TimeSpan::FromMinutes(minutes_on));
        HomePage(true);
        EXPECT_EQ(dot.IsActive(), lit) << minutes_on;
    }
}

TEST_F(AtHome, TheFreeGemsGoOnRestingWhereTheyLeftOff) {
    Clock::SetVirtual(*DateTime::ParseIso("2030-01-01T11:55:00"));
    WelfareManager::data().lastLeftTime = AndroidOrIOS::GetTimeStamp();
    // The rest had 8:20 to go at 11:55. Arriving at 12:00 leaves 3:20, or 200 seconds; Arrive()
    // uses 3 and the next run 190, so the button still rests at 193 and is ready at 204. The
    // rebuild in between must not restart the count.
    WelfareManager::data().Time[0] = "08:20";
    Arrive(1);
    const Node button = HomeRoot().Find("PromoBar/Diamond");
    RunFrames(190);
    HomePage(true);
    EXPECT_FALSE(button.IsInteractable());
    RunFrames(11);
    EXPECT_TRUE(button.IsInteractable());
}

TEST_F(AtHome, DraggingTheBareRoomSwaysItAndACloseUpReturnsThere) {
    Arrive(1);
    const Node room = HomeRoot().Find("bg");
    EXPECT_EQ(room.AnchoredPosition().x, 314);
    // A plain node is added to give the drag a spot that is not a button. Pulling 900 to the left
    // moves the room by only 20, from 314 to 294.
    DragFrom(HomeRoot().Find("bg/HomeBtn-Middle").AddChild("bare wall").SetAnchorX(200).SetAnchorY(280), {-900, 0});
    RunFrames(1);
    EXPECT_NEAR(room.AnchoredPosition().x, 294, 0.5);

    // Zooms in and out in quick succession. If each close-up took the room's position of that
    // moment as the place to return to, the room could end up away from 294.
    for (int i = 0; i < 2; ++i) {
        ZoomRoomTo({639, -235});
        RunFrames(0.2);
        ZoomRoomBack();
        RunFrames(0.2);
    }
    RunFrames(1);
    EXPECT_NEAR(room.AnchoredPosition().x, 294, 0.5);
}

TEST_F(AtHome, TheLanguageSwitchGoesToTheLanguageThatIsNotShowing) {
    Arrive(1);
    OpenHomePageSetting();
    for (const bool english : {false, true}) {
        FindWindow("SettingWindow/Content/language").Press();
        EXPECT_EQ(Language::IsEnglish(), english);
        EXPECT_TRUE(FindWindow("SettingWindow").IsVisible());
    }
}

TEST_F(AtHome, OnlyOpeningThePhoneReturnsTheSupplies) {
    Arrive(1);
    // A reference to the slot itself, so the checks below see when the slot is emptied.
    Ref<Item>& supply = GameManager::data().supplyItemList[0];
    supply = MakeItem("Item_DU_1", 1);
    // The offer timer redraws the phone too, perhaps while the player is choosing supplies for a run.
    RunFrames(QuestManager::kOfferSeconds + 1);
    ASSERT_NE(QuestManager::data().newQuest, nullptr);
    EXPECT_TRUE(supply);
    OpenPhoneWindow();
    EXPECT_FALSE(supply);
}

TEST_F(AtHome, WithTheStoryOverThereIsNoStripAndNoMissionWindow) {
    // The index is one past the last mission, which is how a finished story looks.
    Arrive(int(MissionManager::dataDict().size()));
    OpenMissionWindow();
    EXPECT_FALSE(FindWindow("MissionWindow").IsActive());
    EXPECT_FALSE(HomeRoot().Find("BotLine/mission").IsActive());
}

TEST_F(AtHome, EveryGoalFitsTheHeadOfTheStripInBothLanguages) {
    Arrive(1);
    for (const int language : {0, 1}) {
        DataManager::data().LanguageChoose = language;
        // The new choice has to be applied to the texts before the strip is drawn and measured.
        ReplaceByLanguage::Language_();
        for (int mission = 0; mission < int(MissionManager::dataDict().size()); ++mission) {
            GameManager::data().missionIndex = mission;
            GameManager::data().curMission = New<Quest>(MissionManager::MissionId(mission));
            HomePage(false);
            EXPECT_EQ(Stage::OverflowingTexts().size(), 0u) << HomeRoot().Find("BotLine/mission/des").GetText();
        }
    }
}

TEST_F(AtHome, TheRevealShowsOneThingATapAndThenCallsBack) {
    Arrive(1);
    int ended = 0;
    Show_Items_onebyone({MakeItem(kGemId, 1), MakeItem(kCoinId, 1)}, {}, [&] { ++ended; });
    const Node panel = FindWindow("ItemOnebyOne");
    for (const std::string id : {kGemId, kCoinId}) {
        RunFrames(0.5);
        EXPECT_EQ(panel.Find("ItemBlock/Icon").SpritePath(), "ItemIcon/" + id);
        // Checked before each tap, because the tap on the last item is the one that calls back.
        EXPECT_EQ(ended, 0);
        TapOn(panel.Find("OkBtn"));
    }
    EXPECT_FALSE(panel.IsActive());
    EXPECT_EQ(ended, 1);
}

bool Overlap(const Rect& a, const Rect& b) {
    // Comparisons are strict, so rectangles that only share an edge do not overlap.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// A tall screen leaves no empty well below the market's offers: the grid is as tall as its eight cards, and the shop
// stays clear of the header and of the buttons on every shape of screen.
TEST_F(AtHome, TheMarketIsAsTallAsItsOffersOnEveryScreen) {
    Arrive(5);
    for (const Vec2 pixels : {Vec2{1080, 1920}, Vec2{540, 1200}, Vec2{720, 960}}) {
        Stage::Resize(pixels);
        RunFrames();
        Open_black_market();
        RunFrames();
        const Node window = FindWindow("BlackMarket");
        const Node grid = window.Find("Shop/MatPanel");
        const Node content = grid.Find("Viewport/Content");
        ASSERT_EQ(content.Children().size(), 9) << pixels.y;  // the sample and eight offers
        // Equal heights mean that nothing has to be scrolled and no gap is left under the cards.
        EXPECT_NEAR(grid.Size().y, WholeListHeight(grid), 1) << pixels.y;
        EXPECT_FALSE(Overlap(Stage::PixelRect(window.Find("Shop/Stall")), Stage::PixelRect(window.Find("BackBtn"))))
            << pixels.y;
        const Rect buttons = Stage::PixelRect(window.Find("bot/refreshBtn"));
        for (const Node& offer : content.Children()) {
            // The sample is hidden and its place means nothing, so it is left out.
            if (!offer.IsActive()) continue;
            EXPECT_FALSE(Overlap(Stage::PixelRect(offer), buttons)) << pixels.y;
        }
    }
}

}  // namespace
