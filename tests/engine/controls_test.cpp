/*
 * Checks how pointer, wheel and keyboard input reaches the controls of a scene. Tests build nodes
 * from layout text, send input at a node's centre or along a drag, and read what came of it.
 * Button presses often leave their trace in notes, where the action Note appends its word and a
 * space, so that one string shows both order and repetition. Where movement takes time, frames are
 * run before the result is read.
 */
#include <gtest/gtest.h>

#include "engine/input/pointer.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/toggle.h"
#include "support/scene.h"

namespace {

using Kind = InputEvent::Kind;

class Controls : public testing::Test {
protected:
    Controls() {
        Actions::Register("Note", [this](const std::string& word) { notes += word + ' '; });
    }

    // Twenty buttons of 100 units in a view that shows four.
    static Node BuildList() {
        // The content is 2000 units long in a view of 400, so it can scroll by 1600.
        return BuildLayout(R"(<scroll size="400" layout="column">
            <repeat count="20"><button name="$i" height="100" on-click="Note $i"/></repeat>
        </scroll>)");
    }

    std::string notes;
};

TEST_F(Controls, TheLayoutsBindingsSurviveReplacingAndCopyingButTheCodesHandlersDoNot) {
    const Node button = BuildLayout(R"(<button on-click="Note layout"/>)");
    // OnClick drops the handler added before it, but the layout's own binding stays and runs
    // first. A copy takes only that binding along.
    button.AddClick([&] { notes += "old "; }).OnClick([&] { notes += "code "; });
    button.Press();
    button.Clone().Press();
    button.ClearClicks().Press();
    EXPECT_EQ(notes, "layout code layout layout ");
}

TEST_F(Controls, AHandlerMayReplaceItselfAndDestroyItsButton) {
    const Node button = BuildLayout("<button/>");
    // The first tap replaces the handler while it is still running. Its captured text, read only
    // after that, must not have been destroyed with it.
    button.OnClick([&, captured = std::string(100, 'x')] {
        button.OnClick([&] { button.Destroy(); });
        notes = captured;
    });
    TapOn(button);
    EXPECT_EQ(notes.size(), 100u);
    EXPECT_TRUE(button);
    TapOn(button);
    EXPECT_FALSE(button);
}

TEST_F(Controls, WhereATapGoes) {
    // An empty result means the tap was swallowed, so the outer button did not hear it either. The
    // button of 20 at 30 spans 20 to 40, and only its margin of 30 brings it to the centre at 0.
    // The last two cases close the outer button early to lay something over it, then open a hidden
    // one to match the closing tag.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<image size="50"/>)", "outer "},
        {R"(<button on-click="Note inner"><image/></button>)", "inner "},
        {R"(<button on-click="Note inner" interactable="false"/>)", ""},
        {R"(<node taps="stop"/>)", ""},
        {R"(<node taps="through"><button on-click="Note inner"/></node>)", "outer "},
        {R"(<button on-click="Note inner" opacity="0"/>)", "inner "},
        {R"(<button on-click="Note inner" scale="0"/>)", "outer "},
        {R"(<button on-click="Note inner" size="20" at="30,0" tap-margin="30"/>)", "inner "},
        {R"(<mask size="20" at="30,0"><button size="200" on-click="Note inner"/></mask>)", "outer "},
        {R"(</button><image color="clear"/><button hidden="true">)", ""},
        {R"(</button><text literal="over it"/><button hidden="true">)", "outer "},
    };
    for (const auto& [inside, expected] : cases) {
        const Node page =
            BuildLayout(std::string(R"(<node><button on-click="Note outer">)") + inside + "</button></node>");
        EXPECT_EQ(static_cast<bool>(Stage::ControlAt(CenterOf(page))), *expected != '\0') << inside;
        TapOn(page);
        EXPECT_EQ(std::exchange(notes, ""), expected) << inside;
        page.Destroy();
    }
}

TEST_F(Controls, AButtonShowsThePressAndAReleaseElsewhereIsNoTap) {
    const Node button = BuildLayout(R"(<button size="200" color="white" on-click="Note tap"/>)");
    // Close to the edge, because the pressed button is drawn smaller and may no longer lie under
    // the pointer. The release here must still count as a tap.
    const Vec2 edge = CenterOf(button) + Vec2{99, 0};
    SendPointer(Kind::PointerDown, edge);
    EXPECT_LT(DrawFrame()[0].transform.x_axis.x, 1);
    SendPointer(Kind::PointerUp, edge);
    EXPECT_EQ(DrawFrame()[0].color, kWhite);
    DragFrom(button, {300, 0});
    EXPECT_EQ(notes, "tap ");
}

TEST_F(Controls, ADragScrollsWithInertiaAndIsNoTap) {
    const Node list = BuildList();
    ScrollView& view = list.Get<ScrollView>();
    DragFrom(view.Content().Child(2), {0, 40});
    DragFrom(view.Content().Child(2), {60, 0});
    EXPECT_EQ(notes, "");

    DragFrom(list, {0, 100});
    // The first drag gave 40 and this one 100. The sideways drag between them moved nothing.
    EXPECT_NEAR(view.Content().AnchoredPosition().y, 140, 0.01);
    RunFrames(5);
    EXPECT_GT(view.Content().AnchoredPosition().y, 300);
    EXPECT_FALSE(Stage::IsAnimating());

    DragFrom(list, {0, -3000});
    RunFrames(2);
    // The position is 1 at the top and 0 at the bottom, and a drag far past the top still ends at
    // exactly 1.
    EXPECT_EQ(view.VerticalPosition(), 1);
}

TEST_F(Controls, AScrollViewFollowsTheWheelAndTheCode) {
    const Node list = BuildList();
    ScrollView& view = list.Get<ScrollView>();
    int moves = 0;
    view.on_scroll.Set([&] { ++moves; });
    Stage::Handle({.kind = Kind::Wheel, .position = CenterOf(list), .wheel = {0, -100}});
    EXPECT_EQ(view.VerticalPosition(), 0);
    RunFrames(0.1);

    Stage::ScrollIntoView(view.Content().Child(7));
    TapOn(view.Content().Child(7));
    EXPECT_EQ(notes, "7 ");
    EXPECT_EQ(Stage::VisibleControls().size(), 4u);
    RunFrames(0.1);
    EXPECT_EQ(moves, 2);

    // With too few buttons left to fill the view, the content must return to its start and not
    // stay scrolled past its end.
    view.Content().DestroyChildren(2);
    RunFrames(1);
    EXPECT_EQ(view.Content().AnchoredPosition().y, 0);
}

TEST_F(Controls, ADragAcrossAnInnerViewScrollsTheOuterOne) {
    const Node outer = BuildLayout(R"(<scroll size="400" layout="column" inertia="false">
        <scroll height="900" direction="horizontal" Viewport.Content.width="900"/>
    </scroll>)");
    DragFrom(outer, {-10, 100});
    // The outer view can move by 900 - 400 = 500, so a drag of 100 takes it from 1 to 0.8.
    EXPECT_NEAR(outer.Get<ScrollView>().VerticalPosition(), 0.8, 0.001);
}

TEST_F(Controls, WatchersHearOfEveryPress) {
    const Node button = BuildLayout("<button/>");
    Vec2 travel;
    Pointer::Watch(button, [&](const PointerEvent& event) { travel = event.Travel(); });
    DragFrom(button, {-30, 40});
    EXPECT_NEAR(travel.Length(), 50, 0.01);
    TapOn(button);
    EXPECT_TRUE(Pointer::WentDown());
    RunFrames();
    EXPECT_FALSE(Pointer::WentDown());
}

TEST_F(Controls, ASliderAndAToggleHandTheirValuesToTheirActions) {
    int amount = 0;
    bool on = false;
    Actions::Register("Amount", [&](int factor, int value) { amount = factor * value; });
    Actions::Register("Switch", [&](bool value) { on = value; });
    // Nine steps over 900 units make 100 a step. 140 to the right of the centre, 5.5, is 6.9,
    // which rounds to 7 and is multiplied by the 10 from the layout.
    DragFrom(BuildLayout(R"(<slider size="900,50" min="1" max="10" whole="true" on-change="Amount 10"/>)"), {140, 0});
    EXPECT_EQ(amount, 70);

    const Node toggle = BuildLayout(R"(<toggle on-change="Switch"><node name="On"/><node name="Off"/></toggle>)");
    TapOn(toggle);
    EXPECT_TRUE(on);
    EXPECT_FALSE(toggle.Find("Off").IsActive());
}

TEST_F(Controls, AnInputFieldTakesTypingOnlyWhileItHasTheKeyboard) {
    const Node field = BuildLayout(R"(<input size="400,80" placeholder="hint" max-length="3" on-submit="Note"/>)");
    const auto type = [](const char* text) { Stage::Handle({.kind = Kind::Text, .text = text}); };
    type("lost");
    EXPECT_TRUE(field.Find("Placeholder").IsVisible());
    TapOn(field);
    // The limit counts characters, not bytes: a晚安 fits into 3 and the ! is dropped. Backspace
    // removes 安 whole, and Enter submits the text and ends the typing.
    type("a晚安!");
    Stage::Handle({.kind = Kind::Backspace});
    Stage::Handle({.kind = Kind::Enter});
    type("lost");
    EXPECT_EQ(notes, "a晚 ");
    EXPECT_EQ(field.GetText(), "a晚");
    EXPECT_FALSE(field.Find("Placeholder").IsVisible());
}

}  // namespace
