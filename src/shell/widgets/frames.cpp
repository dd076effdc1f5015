/*
 * Plays lists of sprites on a node's image, in a loop or once, and passes on the end of a reversed
 * animation. Both players step through the same sequence, which holds its own copy of the frames.
 */
#include "shell/widgets/frames.h"

#include <string>
#include <utility>

#include "engine/base/state.h"
#include "engine/widgets/animator.h"

namespace {

constexpr size_t kFewestFrames = 2;

Sequence ShowFrames(Node image, std::vector<Sprite> frames, float gap, Action then) {
    for (const Sprite& frame : frames) {
        image.SetSprite(frame);
        co_await Seconds(gap);
    }
    // The last frame is also held for its gap before the action runs.
    Run(then);
}

}  // namespace

void SpriteLooper::OnEnable() {
    // With no frames at all, Cycle would loop without ever waiting and hang the game.
    if (sprites.size() >= kFewestFrames) Run(Cycle());
}

Sequence SpriteLooper::Cycle() {
    const Action nothing;
    while (true) co_await ShowFrames(node(), sprites, Gap, nothing);
}

void SpritePlayer::Play(Action action) { Start(sprites, std::move(action)); }

void SpritePlayer::PlayBackwards(Action action) { Start({sprites.rbegin(), sprites.rend()}, std::move(action)); }

void SpritePlayer::Start(std::vector<Sprite> frames, Action action) {
    // Stops the earlier play even if the new one has too few frames to start, and the earlier
    // action is then dropped.
    StopSequences();
    if (frames.size() >= kFewestFrames) Run(ShowFrames(node(), std::move(frames), Gap, std::move(action)));
}

namespace EventAnimation {
namespace {

struct Waiting {
    Action action;
};

void CallIfReversed(const Node& animated, const std::string& direction) {
    // Emptied before the action runs, so an action that sets a new PlayOver doesn't lose it.
    const Action action = std::exchange(PlayOver(), {});
    Animator& animator = animated.Get<Animator>();
    if (animator.GetFloat(direction) != -1) return;
    Run(action);
    animator.SetFloat(direction, 1);
}

}  // namespace

Action& PlayOver() { return ScreenState<Waiting>().action; }

void BuffCall(Node animated) { CallIfReversed(animated, "AppearSpeed"); }

void EventCall(Node animated) { CallIfReversed(animated, "EventEnd"); }

}  // namespace EventAnimation
