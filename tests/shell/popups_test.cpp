#include "shell/popups.h"

#include <algorithm>

#include "engine/host/host.h"
#include "running_shell.h"

namespace {

using namespace ViewManager;
using PopUps = RunningShell;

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

    for (const double wait : {0.0, 1.0, 1.1}) {
        RunFrames(wait);
        PopUpMessageWithGap("hello");
        EXPECT_EQ(Toasts(), 1) << wait;
    }
}

TEST_F(PopUps, ADialogOpenedByAnAnswerStaysOpen) {
    struct Dialog {
        const char* panel;
        void (*open)(const Action&);
    };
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
            EXPECT_FALSE(Tool("PopUpWindow").IsActive());
        }
    }
}

TEST_F(PopUps, AQuestionIsAnsweredOnceAndLeavesNothingBehind) {
    const Node times = Tool("PopUpWindow/Info/OKBtn/Times");
    int answers = 0;
    const Action count = [&] { ++answers; };
    PopUpYesOrNo("title", "body", count, count, [&] { times.SetText("(2/3)"); });
    EXPECT_EQ(times.GetText(), "(2/3)");
    for (const char* button : {"OKBtn", "OKBtn", "NoBtn"}) Tool("PopUpWindow/Info").Find(button).Press();
    EXPECT_EQ(answers, 1);

    PopUpYesOrNo("title", "body", {}, {});
    EXPECT_EQ(times.GetText(), "");
}

TEST_F(PopUps, AClaimOpenedByTheLastOnesButtonStaysOpen) {
    const Node panel = Tool("AdjustFrame/ClaimItemPanel");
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
        RunFrames(5);
    }
    EXPECT_EQ(results, (std::vector{false, true}));
}

}  // namespace
