/*
 * Checks the motion of nodes over time by starting tweens on a node, running frames for a stretch
 * of seconds and reading where the node stands. Expected values are taken part of the way as well
 * as at the end, so both the curve and the landing are covered. Callbacks append to one string,
 * which records which of them ran and in what order.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "support/scene.h"

namespace {

// Gives each test a fresh node at anchor 0 and an empty record of calls. The callbacks capture the
// fixture by reference.
class TweenTest : public testing::Test {
protected:
    float X() const { return node.AnchoredPosition().x; }

    const Node node = BuildLayout(R"(<image size="100" hidden="true"/>)");
    std::string calls;
};

TEST(Ease, KnownValues) {
    const std::pair<Ease, float> at_a_quarter[] = {{Ease::Linear, 0.25f},       {Ease::OutQuad, 0.4375f},
                                                   {Ease::InCubic, 0.015625f},  {Ease::InOutQuad, 0.125f},
                                                   {Ease::OutQuint, 0.762695f}, {Ease::OutExpo, 0.823223f},
                                                   {Ease::InSine, 0.07612f},    {Ease::InBack, -0.064137f},
                                                   {Ease::InQuart, 0.003906f},  {Ease::InOutBack, -0.099682f}};
    // At a quarter of the way OutQuad gives 1 - 0.75 * 0.75 = 0.4375. The two Back curves are
    // below zero there, as they first pull away from the target.
    for (const auto& [ease, way] : at_a_quarter) EXPECT_NEAR(Eased(ease, 0.25f), way, 1e-5) << static_cast<int>(ease);
}

TEST_F(TweenTest, ADelayedTweenCountsAsRunningAndReadsItsStartLate) {
    node.TweenAnchorX(200, 1).Delay(0.5f);
    RunFrames(0.25);
    EXPECT_TRUE(node.IsTweening());
    node.SetAnchorX(100);
    RunFrames(0.75);
    // Half a second into the tween the default ease has covered three quarters of the way: 100 +
    // 0.75 * 100 = 175. A start read when the tween was made, at 0, would give 150.
    EXPECT_NEAR(X(), 175, 0.01);
    RunFrames(0.5);
    EXPECT_EQ(X(), 200);
    EXPECT_FALSE(node.IsTweening());
}

TEST_F(TweenTest, Loops) {
    struct Case {
        Loop kind;
        float during_second, at_end;
    };
    // After 1.25 seconds the second loop is a quarter done. Restart is at 25 again, Yoyo is on its
    // way back at 75, and Incremental adds to the first loop's 100 and is at 125.
    for (const Case& c : {Case{Loop::Restart, 25, 100}, {Loop::Yoyo, 75, 0}, {Loop::Incremental, 125, 200}}) {
        node.SetAnchorX(0).TweenAnchorX(100, 1).Ease(Ease::Linear).Loops(2, c.kind);
        RunFrames(1.25);
        EXPECT_NEAR(X(), c.during_second, 0.01);
        RunFrames(0.75);
        EXPECT_EQ(X(), c.at_end);
    }
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns) {
    node.SetAnchorX(30).TweenAnchorX(-2000, 0.5f).From();
    // No frame has run yet: From puts the node at the given value within the call, and the tween
    // then leads to where it stood before.
    EXPECT_EQ(X(), -2000);
    RunFrames(0.5);
    EXPECT_EQ(X(), 30);
}

TEST_F(TweenTest, CallbacksRunInStartingOrderAndMayStartAndKillTweens) {
    node.TweenScale(2, 0.1f).OnComplete([&] {
        calls += 'a';
        // The fade is due in the same frame but was started later, so killing it here keeps its
        // 'b' from ever being written.
        node.KillTweens(Tweened::Color);
        node.TweenAnchorX(5, 0).OnComplete([&] { calls += 'd'; });
    });
    node.TweenAlpha(0, 0.1f).OnComplete([&] { calls += 'b'; });
    node.After(0.09f, [&] { calls += 'c'; });
    RunFrames(0.1);
    // 'c' was due at 0.09, before 'a' at 0.1, yet follows it: within a frame the order of starting
    // decides. 'd' has no duration but still waits for the next frame.
    EXPECT_EQ(calls, "ac");
    RunFrames();
    EXPECT_EQ(calls, "acd");
    EXPECT_EQ(X(), 5);
}

TEST_F(TweenTest, CompletingCallsBackButKillingAndDestroyingDoNot) {
    node.TweenAnchorX(100, 1).Delay(3).OnComplete([&] { calls += "moved "; });
    node.TweenScale(2, 1).OnComplete([&] { calls += "scaled "; });
    node.TweenOpacity(0, 1).OnComplete([&] { calls += "faded "; });
    // Completing passes over the three seconds of delay and calls back at once. The kill stops the
    // scaling silently, which leaves the fade as the tween still running below.
    node.CompleteTweens(Tweened::Position).KillTweens(Tweened::Transform);
    EXPECT_EQ(X(), 100);
    EXPECT_TRUE(node.IsTweening());
    node.Destroy();
    RunFrames(2);
    EXPECT_EQ(calls, "moved ");
}

TEST_F(TweenTest, PunchesAndShakesEndWhereTheyBegan) {
    node.SetAnchorX(7).PunchScale(0.2f, 0.2f, 1, 0);
    node.ShakeAnchor({0, 50}, 0.3f, 15, 0);
    RunFrames(4 / 60.0);
    // Four sixtieths of a second are a third of the punch's 0.2, where it stands at its full
    // height. The shake has no strength along x, so X must not move at all.
    EXPECT_NEAR(node.Scale().x, 1.2, 0.001);
    EXPECT_NE(node.AnchoredPosition().y, 0);
    EXPECT_EQ(X(), 7);
    RunFrames(0.3);
    EXPECT_EQ(node.Scale(), (Vec2{1, 1}));
    EXPECT_EQ(node.AnchoredPosition(), (Vec2{7, 0}));
}

TEST_F(TweenTest, AJumpArcs) {
    node.JumpAnchor({200, 0}, -50, 1, 1);
    RunFrames(0.5);
    EXPECT_NEAR(X(), 100, 0.01);
    EXPECT_NEAR(node.AnchoredPosition().y, -50, 0.01);
}

TEST_F(TweenTest, TypingCountsCharactersAndSkipsMarkup) {
    const Node line = BuildLayout("<text/>");
    const auto shown = [] { return std::get<TextDraw>(DrawFrame().back().content).shown_length; };
    line.TweenText("<color=red>晚安</color>ab", 1).Ease(Ease::Linear);
    RunFrames(0.6);
    // Four characters show, and 0.6 of 4 is 2.4, so two are out. Counting the tags or the UTF-8
    // bytes would give another number.
    EXPECT_EQ(shown(), 2);
    line.CompleteTweens();
    EXPECT_EQ(shown(), -1);
}

}  // namespace
