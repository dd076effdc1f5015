#pragma once

#include <functional>
#include <memory>

#include "engine/tween/ease.h"

struct TweenData;

enum class Loop {
    Restart,
    Yoyo,         // there and back are two loops
    Incremental,  // each loop goes on from where the last one ended
};
inline constexpr int kForever = -1;

/// What a tween changes, for stopping only some of a node's tweens. Combine with `|`.
enum class Tweened : unsigned {
    Position = 1,
    Scale = 2,
    Rotation = 4,
    Size = 8,
    Transform = Position | Scale | Rotation | Size,
    Color = 16,    // the colour or alpha of the node's image or text
    Opacity = 32,  // the opacity of the node and all below it
    Text = 64,
    Other = 128,  // fills, scrolling, plain values and delayed calls
    All = 255,
};
constexpr Tweened operator|(Tweened a, Tweened b) { return Tweened(unsigned(a) | unsigned(b)); }

/// A weak handle to a running tween, made by Node::TweenX(). A tween first moves in the next update, runs on hidden
/// nodes too, and dies without calling back when its node is destroyed. Tweens that end in the same frame call back
/// in the order they were made.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenData> data) : data_(std::move(data)) {}

    Tween Ease(::Ease ease) const;  // OutQuad unless set
    /// A delayed tween counts as running, and reads its start value only when the delay is over.
    Tween Delay(float seconds) const;
    Tween Loops(int count, Loop kind = Loop::Restart) const;
    Tween Yoyo() const { return Loops(kForever, Loop::Yoyo); }
    /// Jumps to the given value at once and tweens back to the one the node has now.
    Tween From() const;
    /// The given value is added to the start value.
    Tween Relative() const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsRunning() const;
    /// Jumps to the end and calls back. An endless tween has no end, and only stops.
    void Complete() const;

private:
    std::weak_ptr<TweenData> data_;
};
