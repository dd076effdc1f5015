/*
 * Tests when sequences run, wait and stop. Small coroutines append letters to a trace, so one
 * string shows the order across several of them. Time moves only through PassTime, and the owner
 * that starts a sequence decides when it ends.
 */
#include "engine/time/sequence.h"

#include <gtest/gtest.h>

#include "engine/base/state.h"
#include "engine/time/frame.h"
#include "support/sandbox.h"

namespace {

Sequence Note(std::string* trace, char before, Wait wait, char after) {
    *trace += before;
    co_await wait;
    *trace += after;
}

Sequence Nest(std::string* trace) {
    co_await Note(trace, 'a', Seconds(1), 'b');
    co_await Note(trace, 'c', Seconds(1), 'd');
    *trace += 'e';
}

// The action runs inside the sequence, so it can stop other sequences or the one it is called
// from.
Sequence Call(std::string* trace, Action action) {
    co_await Seconds(1);
    action();
    co_await Note(trace, 'x', Seconds(1), 'y');
}

TEST(Sequence, RunsAtOnceUpToItsFirstWaitAndAwaitsChildren) {
    std::string trace;
    const SequenceHandle run = AppSequences().Start(Nest(&trace));
    EXPECT_EQ(trace, "a");
    // At 1 second the first child ends and the second starts in the same step, hence b and c
    // together.
    PassTime(1.5);
    EXPECT_EQ(trace, "abc");
    PassTime(0.5);
    EXPECT_EQ(trace, "abcde");
    EXPECT_FALSE(run.IsRunning());
}

TEST(Sequence, WaitsShorterThanAFrameKeepTheirPaceAndSeeTheClockMove) {
    int calls = 0;
    DateTime last;
    AppSequences().Repeat(0.004, 0.004, [&] {
        ++calls;
        last = Clock::Now();
    });
    PassTime(0.018);
    // Calls fall at 4, 8, 12 and 16 milliseconds, and the clock shows each call its own time, not
    // that of the frame.
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(last - Sandbox::StartTime(), TimeSpan::FromSeconds(0.016));
}

TEST(Sequence, OnlyScaledWaitsFollowTheTimeScale) {
    std::string trace;
    Frame::SetTimeScale(4);
    AppSequences().Start(Note(&trace, '-', RealSeconds(1), 'r'));
    // At four times the speed two scaled seconds pass in half a real one.
    AppSequences().Start(Note(&trace, '-', Seconds(2), 's'));
    PassTime(0.5);
    EXPECT_EQ(trace, "--s");
    PassTime(0.5);
    EXPECT_EQ(trace, "--sr");
}

TEST(Sequence, EndsWithItsOwnerEvenFromInside) {
    std::string trace;
    ScreenSequences().Start(Nest(&trace));
    ScreenSequences().Start(Call(&trace, [] { EndScope(Scope::Screen); }));
    AppSequences().Start(Note(&trace, '1', Seconds(3), '2'));
    PassTime(5);
    // Both sequences of the screen end at 1 second: d and e never come, and neither does x,
    // because Call is not allowed past its next wait. The app's sequence goes on to 3 seconds.
    EXPECT_EQ(trace, "a1bc2");
}

TEST(Sequence, StoppingOneLeavesTheOthers) {
    std::string trace;
    const SequenceHandle first = AppSequences().Start(Nest(&trace));
    AppSequences().Start(Call(&trace, [&] { first.Stop(); }));
    PassTime(5);
    // Nest is stopped after c, while the sequence that stopped it goes on to x and y.
    EXPECT_EQ(trace, "abcxy");
}

}  // namespace
