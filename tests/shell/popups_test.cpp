/*
 * Opens toasts, dialogs, the claim panel and adverts in the running game and checks what the
 * player sees and which callbacks run. Most tests open a popup, let frames pass for its animation,
 * then tap or press a button and look at the node again. Several deal with a callback that opens
 * the next popup while the current one is closing, where a late hide would take the new one away.
 */
#include "shell/popups.h"

#include <algorithm>
#include <optional>

#include <gmock/gmock.h>

#include "engine/assets/assets.h"
#include "engine/gfx/bitmap.h"
#include "engine/host/host.h"
#include "engine/scene/stage.h"
#include "running_shell.h"

namespace {

using namespace ViewManager;
using PopUps = RunningShell;

// Counts active nodes alone, so a toast that has been hidden but still exists is left out.
auto Toasts() {
    return std::ranges::count_if(ToolCanvas().Children(),
                                 [](const Node& node) { return node.Name() == "PopUpMsg" && node.IsActive(); });
}

TEST_F(PopUps, ToastsOverlapButSpacedOnesAreDropped) {
    for (int i = 0; i < 3; ++i) PopUpMessage("hello");
    RunFrames(1.6);
    EXPECT_EQ(Toasts(), 3);
    RunFrames(0.2);
    EXPECT_EQ(Toasts(), 0);

    // The calls come at 0, 1.0 and 2.1 s. The second is dropped, or two toasts would be up; by the
    // third the first toast is gone and a new one is shown.
    for (const double wait : {0.0, 1.0, 1.1}) {
        RunFrames(wait);
        PopUpMessageWithGap("hello");
        EXPECT_EQ(Toasts(), 1) << wait;
    }
}

// A server's message can be long: the toast wraps it over several lines within the screen, and keeps a short one
// on a single line.
TEST_F(PopUps, AToastWrapsALongMessageWithinTheScreen) {
    // Shows the words in a fresh toast and returns the pixel rectangle of its text once the toast
    // has opened.
    const auto text_of_toast = [](const std::string& words) {
        RunFrames(2);  // the last toast is gone
        PopUpMessage(words);
        RunFrames(0.5);
        // Held in a named vector because the iterator found below points into it.
        const std::vector<Node> overlays = ToolCanvas().Children();
        const auto toast = std::ranges::find_if(
            overlays, [](const Node& node) { return node.Name() == "PopUpMsg" && node.IsActive(); });
        return Stage::PixelRect(toast->Find("Text"));
    };
    const float line = text_of_toast("Saved.").Size().y;
    const Rect text = text_of_toast(
        "The account server could not be reached, so your progress stays on this device until you try again.");
    const Rect screen = Stage::PixelRect(ToolCanvas());
    EXPECT_GE(text.min.x, screen.min.x);
    EXPECT_LE(text.max.x, screen.max.x);
    // More than one and a half times the height of the short message means at least two lines.
    EXPECT_GT(text.Size().y, 1.5f * line);
    EXPECT_THAT(Stage::OverflowingTexts(), testing::IsEmpty());
}

// A toast can open over any window: its body hides what lies behind it, and a shadow below sets it off from a panel
// of the same colour.
TEST_F(PopUps, AToastHidesWhatLiesBehindItAndCastsAShadow) {
    PopUpMessage("hello");
    RunFrames(0.5);
    const std::vector<Node> overlays = ToolCanvas().Children();
    const auto toast =
        std::ranges::find_if(overlays, [](const Node& node) { return node.Name() == "PopUpMsg" && node.IsActive(); });
    ASSERT_NE(toast, overlays.end());
    EXPECT_EQ(toast->Opacity(), 1);

    // The picture itself is examined too, since a node of full opacity can still show see-through
    // pixels.
    const std::optional<Bitmap> art = Bitmap::LoadPng(Assets::Root() / "sprites" / (toast->SpritePath() + ".png"));
    ASSERT_TRUE(art);
    const auto alpha = [&](int x, int y) { return art->At(x, y).a; };
    const int middle = art->width / 2;
    // Walks down the middle column: past soft pixels to the first opaque row, then to the first
    // row that is no longer opaque. With no opaque pixel body_top ends at the picture's height,
    // and the assertion below stops the test.
    int y = 0;
    while (y < art->height && alpha(middle, y) < 255) ++y;
    const int body_top = y;
    while (y < art->height && alpha(middle, y) == 255) ++y;
    const int body_foot = y;
    ASSERT_LE(body_top, 1) << "no opaque body";
    for (int x = 2; x < art->width - 2; ++x) EXPECT_EQ(alpha(x, (body_top + body_foot) / 2), 255) << x;
    // The rows from body_foot to the bottom edge are the shadow: in a picture 40 high, a body
    // ending before row 34 leaves exactly the six required. Each must have some alpha in the
    // middle column.
    EXPECT_GE(art->height - body_foot, 6) << "no shadow below the body";
    for (y = body_foot; y < art->height; ++y) EXPECT_GT(alpha(middle, y), 0) << y;
}

TEST_F(PopUps, AnInformationBodyBeginsASentence) {
    // Only a leading Latin letter is raised; Chinese text, whose characters span several bytes,
    // and an empty body must come through unchanged.
    for (const auto& [body, shown] :
         {std::pair{"what didn't fit has been posted home", "What didn't fit has been posted home"},
          {"Saved.", "Saved."},
          {"背包满了", "背包满了"},
          {"", ""}}) {
        PopUpInfo("", body, {});
        EXPECT_EQ(ToolCanvas().Find("PopUpWindow/Info/Body").GetText(), shown) << body;
    }
}

TEST_F(PopUps, ADialogOpenedByAnAnswerStaysOpen) {
    struct Dialog {
        const char* panel;
        void (*open)(const Action&);
    };
    // All four orders are tried. When both are the same panel, the closing of the first must
    // neither hide the second nor leave it scaled down.
    const Dialog dialogs[] = {{"PopUpWindow/YesOrNo", [](const Action& then) { PopUpYesOrNo("?", then); }},
                              {"PopUpWindow/Info", [](const Action& then) { PopUpInfo("", "!", then); }}};
    for (const Dialog& first : dialogs) {
        for (const Dialog& second : dialogs) {
            SCOPED_TRACE(std::string(first.panel) + " then " + second.panel);
            first.open([&] { second.open({}); });
            RunFrames(0.2);
            TapOn(Tool(first.panel).Find("YesBtn"));
            RunFrames(0.3);
            EXPECT_TRUE(Tool(second.panel).IsVisible());
            EXPECT_EQ(Tool(second.panel).Scale().x, 1);
            TapOn(Tool(second.panel).Find("YesBtn"));
            RunFrames(0.3);
            // The whole window must be closed here, as the next pair starts from it.
            EXPECT_FALSE(Tool("PopUpWindow").IsActive());
        }
    }
}

TEST_F(PopUps, AQuestionIsAnsweredOnceAndLeavesNothingBehind) {
    const Node times = Tool("PopUpWindow/Info/OKBtn/Times");
    int answers = 0;
    const Action count = [&] { ++answers; };
    // The last action runs as the dialog opens, so its text can be read without running a frame.
    PopUpYesOrNo("title", "body", count, count, [&] { times.SetText("(2/3)"); });
    EXPECT_EQ(times.GetText(), "(2/3)");
    // No frame runs between the presses. The first one answers; the second OK and the No must find
    // nothing left to call, although both answers share the counter.
    for (const char* button : {"OKBtn", "OKBtn", "NoBtn"}) Tool("PopUpWindow/Info").Find(button).Press();
    EXPECT_EQ(answers, 1);

    PopUpYesOrNo("title", "body", {}, {});
    // The next dialog clears what the earlier one's action wrote on the button.
    EXPECT_EQ(times.GetText(), "");
}

TEST_F(PopUps, AClaimOpenedByTheLastOnesButtonStaysOpen) {
    const Node panel = Tool("AdjustFrame/ClaimItemPanel");
    // The button has to hide the panel before it runs the action, or it would hide the claim that
    // the action has just opened.
    Show_claim_item({}, {}, [] { Show_claim_item({}, {}); });
    panel.Find("OkBtn").Press();
    EXPECT_TRUE(panel.IsActive());
    panel.Find("OkBtn").Press();
    EXPECT_FALSE(panel.IsActive());
}

TEST_F(PopUps, OnlyAnAdvertWatchedToTheEndCounts) {
    std::vector<bool> results;
    for (const bool closes : {true, false}) {
        Host::behaviour().play_advert([&](bool watched) { results.push_back(watched); });
        RunFrames(1);
        if (closes) TapOn(Tool("Advert/Frame/BackBtn"));
        // After an early close these 5 s show that no second result follows; without a tap they
        // let the advert run to its end.
        RunFrames(5);
    }
    EXPECT_EQ(results, (std::vector{false, true}));
}

}  // namespace
