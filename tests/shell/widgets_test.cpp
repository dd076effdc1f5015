/*
 * Checks the shell's widgets by what a player would notice. Each test builds a small layout,
 * drags, taps or lets time pass, then reads back positions, sprites, texts or clicks. Callbacks
 * made by Note write into one shared string, so a single comparison shows both which actions ran
 * and in what order.
 */
#include "shell/widgets/widgets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/red_dots.h"
#include "engine/widgets/scroll_view.h"
#include "shell/widgets/counting_num.h"
#include "shell/widgets/frames.h"
#include "shell/widgets/motion.h"
#include "shell/widgets/presses.h"
#include "shell/widgets/red_dot.h"
#include "shell/widgets/swipes.h"
#include "support/rules.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

class WidgetsTest : public testing::Test {
protected:
    WidgetsTest() { Widgets::Register(); }

    // The action holds the fixture's address and its own copy of the word, so it may run as long
    // as the test lives.
    Action Note(std::string word) {
        return [this, word] { heard += word; };
    }

    std::string heard;
};

TEST_F(WidgetsTest, SwipesAreNamedForWhatTheyBringIntoView) {
    const Node area = BuildLayout("<node><slide-btn/></node>");
    SlideBtn& swipes = area.Get<SlideBtn>();
    swipes.UpAction = Note("up");
    swipes.DownAction = Note("down");
    swipes.LeftAction = Note("left");
    swipes.RightAction = Note("right");
    // Dragging to the right by 40 brings in what lies on the left, hence "left". A travel of 29 is
    // too short to count, and an even diagonal favours neither axis, however long it is.
    const std::pair<Vec2, std::string> cases[] = {{{5, 40}, "up"},   {{5, -40}, "down"}, {{-40, 5}, "right"},
                                                  {{40, 5}, "left"}, {{29, 0}, ""},      {{200, 200}, ""}};
    for (const auto& [travel, expected] : cases) {
        DragFrom(area, travel);
        // Emptying the string here keeps one case's word out of the next comparison.
        EXPECT_EQ(std::exchange(heard, ""), expected);
    }
}

TEST_F(WidgetsTest, SlideViewStopsAtItsLastPanel) {
    const Node view = BuildLayout(R"(<node><slide-view panels="a, b" dot="Dots/lit"/><node name="a"/><node name="b"/>
        <node name="Dots"><node size="9" x="-40"/><node size="9" x="40"/><node name="lit" size="9"/></node></node>)");
    // With two panels the second swipe has nowhere to go, and "b" must still be in the middle
    // afterwards.
    for (int swipe = 0; swipe < 2; ++swipe) DragFrom(view, {-200, 0});
    RunFrames(0.3);
    EXPECT_EQ(view.Find("a").AnchoredPosition().x, -1080);
    EXPECT_EQ(view.Find("b").AnchoredPosition().x, 0);
    // The lit dot ends on the second mark, which the layout puts at 40.
    EXPECT_NEAR(view.Find("Dots/lit").AnchoredPosition().x, 40, 0.01);
}

TEST_F(WidgetsTest, SliderControlSettlesOnWholePages) {
    const Node view = BuildLayout(R"(<scroll size="600" direction="horizontal" Viewport.Content.width="1800">
        <slider-control dot="Viewport/Content/Dot"/><button name="Dot" size="1800,600"/></scroll>)");
    // The content is three pages of 600, so pages rest at 0, 0.5 and 1. Each drag starts where the
    // one before settled: 149 falls back and 151 turns the page, which puts the threshold near a
    // quarter page. The first and the fifth drag push against an end and change nothing.
    const std::pair<float, float> drags[] = {{151, 0}, {-149, 0}, {-151, 0.5f}, {-151, 1}, {-151, 1}, {151, 0.5f}};
    for (const auto& [travel, position] : drags) {
        DragFrom(view, {travel, 0});
        RunFrames(1.5);
        EXPECT_NEAR(view.Get<ScrollView>().HorizontalPosition(), position, 1e-4) << travel;
        // The dot covers 70 units over the whole range: 0, 35 and 70 for the three pages.
        EXPECT_NEAR(view.Find("Viewport/Content/Dot").AnchoredPosition().x, position * 70, 1e-3);
    }
}

TEST_F(WidgetsTest, AHeldButtonRepeatsFasterAndFasterUntilItIsLetGo) {
    int clicks = 0;
    const Node button = BuildLayout(R"(<button size="100"><long-hold/></button>)").OnClick([&] { ++clicks; });
    SendPointer(InputEvent::Kind::PointerDown, CenterOf(button));
    // Six waits of 0.1 s end at 1.1 s, and those of 0.09 s down to 0.03 s at 1.52 s.
    const std::pair<double, int> steps[] = {{0.49, 0}, {0.02, 1}, {0.6, 7}, {0.42, 14}, {0.2, 24}};
    // The waits add up to 0.49, 0.51, 1.11, 1.53 and 1.73 s, each just beside a moment when the
    // count changes. In the last 0.2 s ten more clicks come, one every 0.02 s.
    for (const auto& [seconds, expected] : steps) {
        PassTime(seconds);
        EXPECT_EQ(clicks, expected);
    }
    // Letting go adds no click of its own and leaves no repeat pending, so the count is the same a
    // second later.
    SendPointer(InputEvent::Kind::PointerUp, {});
    PassTime(1);
    EXPECT_EQ(clicks, 24);
}

TEST_F(WidgetsTest, AColliderRunsItsActionBeforeTheButtonsClick) {
    const Node thing = BuildLayout(R"(<button size="100"><collider-btn/></button>)").OnClick(Note("click"));
    thing.Get<ColliderBtn>().SetAction(Note("action,"));
    TapOn(thing);
    // This drag ends far outside the 100 wide button, so it must add nothing to what the tap left.
    DragFrom(thing, {300, 0});
    EXPECT_EQ(heard, "action,click");
}

TEST_F(WidgetsTest, ANewPlayReplacesTheOldAndASingleFrameNeverEnds) {
    const Node image = BuildLayout(R"(<image><sprite-player frames="Animation/dust/{0..3}" gap="0.1"/></image>)");
    SpritePlayer& player = image.Get<SpritePlayer>();
    player.Play(Note("forwards"));
    // At 0.15 s one gap of 0.1 s has passed and the second has not, so frame 1 is on show.
    PassTime(0.15);
    EXPECT_EQ(image.SpritePath(), "Animation/dust/1");
    // The forward play is cut off here, and its word must not turn up in the final comparison.
    player.PlayBackwards(Note("backwards"));
    PassTime(1);
    EXPECT_EQ(image.SpritePath(), "Animation/dust/0");

    // One sprite leaves no frame to move on to, so even after a second "single" is not heard.
    player.sprites.resize(1);
    player.Play(Note("single"));
    PassTime(1);
    EXPECT_EQ(heard, "backwards");
}

TEST_F(WidgetsTest, ALooperWrapsAndBeginsAnewWhenShown) {
    const Node image = BuildLayout(R"(<image><sprite-looper frames="Animation/dust/{0..2}"/></image>)");
    PassTime(0.45);
    EXPECT_EQ(image.SpritePath(), "Animation/dust/1");
    // No time passes between hiding and showing, so the first frame must come back at once.
    EXPECT_EQ(image.Hide().Show().SpritePath(), "Animation/dust/0");
}

TEST_F(WidgetsTest, ACountdownHasNoLeadingZerosAndEndsEmpty) {
    const Node label = BuildLayout("<text><counting-num/></text>");
    label.Get<CountingNum>().StartCounting(TimeSpan::FromSeconds(3605));
    // 3605 s is 1:0:5. The extra hundredth carries the clock safely past the first tick, to 1:0:4.
    PassTime(1.01);
    EXPECT_EQ(label.GetText(), "1:0:4");
    // The hour's countdown is still running here, and the new one takes its place.
    label.Get<CountingNum>().StartCounting(TimeSpan::FromSeconds(2));
    PassTime(2.01);
    EXPECT_EQ(label.GetText(), "");
}

TEST_F(WidgetsTest, ThePadShowsTheCardsInSightUpright) {
    const Node pad = BuildLayout(
        R"(<node><rotate-pad/><node name="skills"><repeat count="8"><node name="$i"/></repeat></node></node>)");
    // Moves the pad, then joins the names of the active cards; a hidden card adds an empty string.
    const auto shown_at = [&](float share) {
        pad.Get<RotatePad>().OnPadMove(share);
        std::string names;
        for (const Node& card : pad.Find("skills").Children()) names += card.IsActive() ? card.Name() : "";
        return names;
    };
    pad.Get<RotatePad>().TotalAngle = 144;
    EXPECT_EQ(shown_at(0), "01234");
    EXPECT_EQ(shown_at(0.5f), "123456");
    // The card turns against the pad by the same angle, so the two rotations cancel.
    EXPECT_EQ(pad.Rotation() + pad.Find("skills/3").Rotation(), 0);
}

TEST_F(WidgetsTest, RotateTurnsAFullCircleInTwoSeconds) {
    const Node wheel = BuildLayout("<node><rotate/></node>");
    RunFrames(3);
    // Three seconds are one and a half turns, which reads as 180. At 180 degrees a second, the
    // tolerance of 7 allows for about 0.04 s.
    EXPECT_NEAR(wheel.Rotation(), 180, 7);
}

TEST_F(WidgetsTest, BadgesFollowTheirNodesThroughCopiesAndRebinding) {
    StartNewGame();
    RedDotManager::UpdateRedDot("Cat_Gift", true);
    const Node parent = BuildLayout(R"(<button size="100" red-dot="Home_Cat"/>)");
    const Node copy = parent.Clone();
    const Node gift = BuildLayout(R"(<button size="100" red-dot="Cat_Gift" on-click="EraseRedDot"/>)");
    const Node rebound = gift.Clone();
    // The clone starts out bound to "Cat_Gift" and is bound anew to "Bag", which is still unlit.
    RedDot::Attach(rebound, "Bag");
    const auto lit = [&] {
        std::vector<bool> states;
        for (const Node& node : {parent, copy, gift, rebound}) states.push_back(node.Find("RedDot").IsActive());
        return states;
    };
    EXPECT_THAT(lit(), testing::ElementsAre(true, true, true, false));

    RedDotManager::UpdateRedDot("Bag", true);
    // Pressing erases "Cat_Gift", which also darkens the parent and its copy. The rebound clone
    // stays lit, since it now follows "Bag".
    gift.Press();
    EXPECT_THAT(lit(), testing::ElementsAre(false, false, false, true));
}

}  // namespace
