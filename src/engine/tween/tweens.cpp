/*
 * Keeps the running tweens of the app in one list and moves them on at each Update. Advance takes
 * a tween through its delay and loops, Begin fixes its start value, Show writes a step, and Finish
 * writes the last one and calls back. Killing and finishing only set `over`, and the entries go at
 * the end of Update, so callbacks may start, kill or complete tweens while the list is being
 * walked.
 */
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/base/state.h"
#include "engine/scene/tree.h"

namespace {

// Frame times do not add up exactly: thirty sixtieths of a second must still end a half-second tween.
constexpr double kTimeSlack = 1e-5;

struct RunningTweens {
    std::vector<std::shared_ptr<TweenData>> all;  // oldest first; only Update removes any
};

std::vector<std::shared_ptr<TweenData>>& Running() { return AppState<RunningTweens>().all; }

bool IsLive(const TweenData& tween) { return !tween.over && tween.target; }

bool Matches(const TweenData& tween, const Node& target, Tweened what) {
    // One shared bit is enough, so Transform (15) matches a tween of Position (1).
    return tween.target == target && (static_cast<unsigned>(tween.what) & static_cast<unsigned>(what)) && IsLive(tween);
}

void Begin(TweenData& tween) {
    if (tween.begun) return;
    tween.begun = true;
    // A relative end is fixed here, once, by adding the start value, so calling Relative on a
    // tween that has begun changes nothing.
    if (tween.read) tween.start = tween.read();
    if (!tween.relative) return;
    for (size_t i = 0; i < tween.end.size(); ++i) tween.end[i] += tween.start[i];
}

void Show(const TweenData& tween, int loop, float time) {
    if (!tween.write) return;
    if (tween.loop == Loop::Yoyo && loop % 2 == 1) time = 1 - time;
    // A way beyond 1 makes lerp go on past the end: in the third Incremental loop from 0 to 10, an
    // eased 0.5 gives the way 2.5 and the value 25.
    const float way = Eased(tween.ease, time) + (tween.loop == Loop::Incremental ? static_cast<float>(loop) : 0);
    TweenValues values = tween.detour && time < 1 ? tween.detour(time) : TweenValues{};
    for (size_t i = 0; i < values.size(); ++i) values[i] += std::lerp(tween.start[i], tween.end[i], way);
    tween.write(values);
}

void Finish(TweenData& tween) {
    // Marked first, so a callback that completes the tweens of this node does not finish this one
    // again.
    tween.over = true;
    if (tween.loops == kForever) return;
    // A tween completed during its delay has no start value yet. A Yoyo of 2 loops needs it, as
    // its last loop runs backwards and ends there.
    Begin(tween);
    Show(tween, tween.loops - 1, 1);
    if (const auto callback = std::move(tween.on_complete)) callback();
}

void Advance(TweenData& tween, float seconds) {
    tween.elapsed += seconds;
    const double running = tween.elapsed - tween.delay + kTimeSlack;
    if (running < 0) return;
    // A duration of 0 finishes even an endless tween, which keeps the division below from dividing
    // by zero.
    if (tween.seconds <= 0 || (tween.loops != kForever && running >= double{tween.seconds} * tween.loops)) {
        Finish(tween);
        return;
    }
    Begin(tween);
    double loop = 0;
    // The whole part is the loop and the rest is the time within it: 1.2 s at 0.5 s a loop is 2.4,
    // so loop 2 at 0.4.
    const double time = std::modf(std::max(0.0, tween.elapsed - tween.delay) / tween.seconds, &loop);
    Show(tween, static_cast<int>(loop), static_cast<float>(time));
}

}  // namespace

Tween Tweens::Start(TweenData tween) {
    if (!tween.target) return {};
    return Tween(Running().emplace_back(std::make_shared<TweenData>(std::move(tween))));
}

Tween Tweens::StartNumber(const Node& target, Tweened what, float to, float seconds, std::function<float()> read,
                          std::function<void(float)> write) {
    TweenData tween;
    tween.target = target;
    tween.what = what;
    tween.seconds = seconds;
    tween.read = [read = std::move(read)] { return TweenValues{read()}; };
    tween.write = [write = std::move(write)](const TweenValues& values) { write(values[0]); };
    tween.end = {to};
    return Start(std::move(tween));
}

void Tweens::Update(float seconds) {
    auto& running = Running();
    // By index and only up to the present count: callbacks add tweens, which first move in the next update.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (IsLive(*running[i])) Advance(*running[i], seconds);
    // A callback must not call Update itself, since this would shrink the list under the outer
    // loop.
    std::erase_if(running, [](const auto& tween) { return !IsLive(*tween); });
}

bool Tweens::AnyVisible() {
    return std::ranges::any_of(Running(), [](const auto& tween) {
        // Timers without a `write` do not count, but tweens still in their delay do.
        return !tween->over && tween->write && tween->target.IsVisible() && !Tree::IsCovered(*tween->target.data());
    });
}

Tween Tween::Ease(::Ease ease) const {
    if (const auto tween = data_.lock()) tween->ease = ease;
    return *this;
}

Tween Tween::Delay(float seconds) const {
    if (const auto tween = data_.lock()) tween->delay = seconds;
    return *this;
}

Tween Tween::Loops(int count, Loop kind) const {
    if (const auto tween = data_.lock()) {
        // Any negative count means endless, and 0 is taken as one loop.
        tween->loops = count < 0 ? kForever : std::max(count, 1);
        tween->loop = kind;
    }
    return *this;
}

Tween Tween::From() const {
    if (const auto tween = data_.lock(); tween && tween->write && !tween->begun) {
        // Begins now, ahead of any delay, to read the present value, so Relative has to be called
        // before From. A node at 100 with the given value 0 jumps to 0 and tweens back to 100.
        Begin(*tween);
        std::swap(tween->start, tween->end);
        Show(*tween, 0, 0);
    }
    return *this;
}

Tween Tween::Relative() const {
    if (const auto tween = data_.lock()) tween->relative = true;
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    if (const auto tween = data_.lock()) tween->on_complete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    const auto tween = data_.lock();
    return tween && IsLive(*tween);
}

void Tween::Complete() const {
    if (const auto tween = data_.lock(); tween && IsLive(*tween)) Finish(*tween);
}

bool Node::IsTweening(Tweened what) const {
    return std::ranges::any_of(Running(), [&](const auto& tween) { return Matches(*tween, *this, what); });
}

Node Node::KillTweens(Tweened what) const {
    for (const auto& tween : Running())
        if (Matches(*tween, *this, what)) tween->over = true;
    return *this;
}

Node Node::CompleteTweens(Tweened what) const {
    const Node self = *this;  // a callback may overwrite the handle that this was called on
    auto& running = Running();
    // Tweens added by the callbacks lie beyond the count and keep running.
    for (size_t i = 0, count = running.size(); i < count; ++i)
        if (Matches(*running[i], self, what)) Finish(*running[i]);
    return self;
}
