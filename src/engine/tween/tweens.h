#pragma once

#include <array>
#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween.h"

// The machinery behind Node::TweenX(), for widgets that offer tweens of their own.

using TweenValues = std::array<float, 4>;

struct TweenData {
    Node target;
    Tweened what = Tweened::Other;
    float seconds = 0;
    std::function<TweenValues()> read;
    std::function<void(const TweenValues&)> write;
    TweenValues end{};
    bool relative = false;
    /// An offset on top of the eased way, by the time gone (0 to 1): the arc of a jump, the swings of a shake.
    std::function<TweenValues(float)> detour;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    std::function<void()> on_complete;

    TweenValues start{};
    double elapsed = 0;
    bool begun = false;
    bool over = false;
};

namespace Tweens {

/// Gives a dead handle when the target is dead.
Tween Start(TweenData tween);
/// Tweens one number of `target`.
Tween StartNumber(const Node& target, Tweened what, float to, float seconds, std::function<float()> read,
                  std::function<void(float)> write);

void Update(float seconds);
bool AnyVisible();

}  // namespace Tweens
