/*
 * Runs coroutines that pause for a time, on a game clock with a changeable scale and on a real
 * one. Start resumes a sequence at once; when it reaches a Wait, the Scheduler files a weak
 * reference to its run, and Frame::Advance wakes the run once that time has passed. Owners hold
 * the runs strongly, so an alarm left over from a stopped or dropped run does nothing.
 */
#include "engine/time/sequence.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <queue>

#include "engine/base/clock.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"

/// A started sequence with the chain of sequences that it is awaiting.
struct SequenceRun : std::enable_shared_from_this<SequenceRun> {
    std::optional<Sequence> root;
    std::vector<Sequence::Coroutine> chain;  // outermost first; each frame owns the next
    bool executing = false;
    bool waiting = false;
    bool ended = false;

    // The caller holds a reference, so the run survives even if its owner goes meanwhile.
    void Resume() {
        executing = true;
        waiting = false;
        // An awaited sequence is only pushed on the chain, and this loop starts it on its next
        // turn. Once done it is popped, and the sequence that awaited it goes on in the same call.
        while (!ended && !waiting) {
            const Sequence::Coroutine innermost = chain.back();
            innermost.resume();
            if (innermost.done()) chain.pop_back();
            if (chain.empty()) ended = true;
        }
        executing = false;
        if (ended) Stop();
    }

    // While the run executes, only the mark is set, because a frame may be destroyed only when
    // suspended; Resume calls again after the coroutine has paused. The root frame owns the
    // others, so destroying it frees the whole chain.
    void Stop() {
        ended = true;
        if (executing) return;
        const std::optional<Sequence> frames = std::move(root);  // their destructors may come back here
    }
};

namespace {

// Times are whole ticks, so that ten waits of 0.1 s end together with one of 1 s.
struct Alarm {
    int64_t due;
    uint64_t order;
    std::weak_ptr<SequenceRun> run;

    // Alarms due on the same tick go off in the order they were filed.
    bool operator>(const Alarm& other) const { return std::pair(due, order) > std::pair(other.due, other.order); }
};

struct Timeline {
    int64_t now = 0;
    std::priority_queue<Alarm, std::vector<Alarm>, std::greater<>> alarms;
};

class Scheduler {
public:
    double scale = 1;
    std::vector<Action> at_frame_end;

    void Schedule(SequenceRun& run, Wait wait) {
        const int64_t ticks = TimeSpan::FromSeconds(std::min(wait.seconds, kLongestWait)).ticks;
        if (ticks <= 0) {
            next_frame_.push_back(run.weak_from_this());
            return;
        }
        Timeline& line = wait.scaled ? game_ : real_;
        line.alarms.push({line.now + ticks, next_order_++, run.weak_from_this()});
    }

    void Advance(int64_t ticks) {
        // The list is taken out first, so a sequence that waits for the next frame again is not
        // woken twice in this one.
        for (const auto& run : std::exchange(next_frame_, {})) Wake(run);
        for (int64_t due = TicksUntilAlarm(); due <= ticks; due = TicksUntilAlarm()) {
            // Time moves only as far as the nearest alarm, so the next wait of the woken run
            // counts from that instant. In a frame of 0.25 s, a sequence that keeps waiting 0.1 s
            // wakes at 0.1 and 0.2, and 0.05 s is left for the last Pass.
            Pass(due);
            ticks -= due;
            Timeline& line = TicksUntil(game_, scale) <= TicksUntil(real_, 1) ? game_ : real_;
            const std::weak_ptr<SequenceRun> run = line.alarms.top().run;
            line.alarms.pop();
            Wake(run);
        }
        Pass(ticks);
    }

    std::optional<double> SecondsUntilDue() const {
        if (!next_frame_.empty() || !at_frame_end.empty()) return 0;
        const int64_t ticks = TicksUntilAlarm();
        return ticks == kNever ? std::nullopt : std::optional(TimeSpan{ticks}.TotalSeconds());
    }

    double GameTime() const { return TimeSpan{game_.now}.TotalSeconds(); }

private:
    static constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
    static constexpr double kLongestWait = 1e9;

    static void Wake(const std::weak_ptr<SequenceRun>& sleeper) {
        const std::shared_ptr<SequenceRun> run = sleeper.lock();
        if (run && !run->ended) run->Resume();
    }

    static int64_t TicksUntil(const Timeline& line, double speed) {
        // A time scale of 0 freezes the game alarms. At scale 2, an alarm 100 game ticks away is
        // 50 real ticks off.
        if (line.alarms.empty() || speed <= 0) return kNever;
        const auto left = static_cast<double>(std::max<int64_t>(0, line.alarms.top().due - line.now));
        return static_cast<int64_t>(left / speed);
    }

    int64_t TicksUntilAlarm() const { return std::min(TicksUntil(game_, scale), TicksUntil(real_, 1)); }

    void Pass(int64_t ticks) {
        real_.now += ticks;
        game_.now += static_cast<int64_t>(static_cast<double>(ticks) * scale);
        Clock::Advance({ticks});
    }

    Timeline game_;
    Timeline real_;
    std::vector<std::weak_ptr<SequenceRun>> next_frame_;
    uint64_t next_order_ = 0;
};

Sequence Delayed(double seconds, Action action) {
    co_await Seconds(seconds);
    Run(action);
}

Sequence Repeated(double delay, double interval, Action action) {
    co_await Seconds(delay);
    while (true) {
        Run(action);
        co_await Seconds(interval);
    }
}

}  // namespace

void Sequence::await_suspend(Coroutine parent) {
    SequenceRun* run = parent.promise().run;
    coroutine_.promise().run = run;
    run->chain.push_back(coroutine_);
}

void Wait::await_suspend(Sequence::Coroutine waiter) const {
    SequenceRun& run = *waiter.promise().run;
    run.waiting = true;
    // A run stopped from inside still suspends here but files no alarm, so Resume can free its
    // frames.
    if (!run.ended) AppState<Scheduler>().Schedule(run, *this);
}

bool SequenceHandle::IsRunning() const {
    const auto run = run_.lock();
    return run && !run->ended;
}

void SequenceHandle::Stop() const {
    if (const auto run = run_.lock()) run->Stop();
}

SequenceHandle SequenceOwner::Start(Sequence sequence) {
    const auto run = std::make_shared<SequenceRun>();
    sequence.coroutine_.promise().run = run.get();
    run->chain.push_back(sequence.coroutine_);
    run->root.emplace(std::move(sequence));
    std::erase_if(runs_, [](const auto& other) { return other->ended; });
    // Listed before it runs, so that a StopAll from inside the sequence reaches it. The owner is
    // not touched after Resume, which may have destroyed it.
    runs_.push_back(run);
    run->Resume();
    return SequenceHandle(run);
}

SequenceHandle SequenceOwner::After(double seconds, Action action) {
    return Start(Delayed(seconds, std::move(action)));
}

SequenceHandle SequenceOwner::Repeat(double delay, double interval, Action action) {
    return Start(Repeated(delay, interval, std::move(action)));
}

void SequenceOwner::StopAll() {
    // The list is emptied first, since destructors in the stopped frames may call back into this
    // owner.
    for (const auto& run : std::exchange(runs_, {})) run->Stop();
}

SequenceOwner& AppSequences() { return AppState<SequenceOwner>(); }

SequenceOwner& ScreenSequences() { return ScreenState<SequenceOwner>(); }

namespace Frame {

void Advance(double seconds) { AppState<Scheduler>().Advance(TimeSpan::FromSeconds(seconds).ticks); }

void AtEnd(Action action) { AppState<Scheduler>().at_frame_end.push_back(std::move(action)); }

void End() {
    while (!AppState<Scheduler>().at_frame_end.empty()) {
        // Actions queued by these actions run in a further round of the same End.
        for (const Action& action : std::exchange(AppState<Scheduler>().at_frame_end, {})) Run(action);
    }
}

std::optional<double> SecondsUntilDue() { return AppState<Scheduler>().SecondsUntilDue(); }

double TimeScale() { return AppState<Scheduler>().scale; }

void SetTimeScale(double scale) { AppState<Scheduler>().scale = scale; }

double Time() { return AppState<Scheduler>().GameTime(); }

}  // namespace Frame
