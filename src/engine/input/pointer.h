#pragma once

#include <functional>

#include "engine/scene/node.h"

/// The mouse and the finger are one pointer. Its positions are canvas units from the middle of the window, y up.
struct PointerEvent {
    enum class Phase { Down, Drag, Up };

    Phase phase = Phase::Down;
    Vec2 position;
    Vec2 start;  // where it went down
    Vec2 delta;  // since the last event; for the first drag event, since it went down
    Node hit;    // the topmost node that takes taps at `start`; dead when there is none

    Vec2 Travel() const { return position - start; }
};

namespace Pointer {

Vec2 Position();
bool IsDown();
bool WentDown();  // since the previous update

/// Tells `watcher` of every press, drag and release, whatever they land on and before that hears of them, for as long
/// as `owner` exists and while it is visible.
void Watch(const Node& owner, std::function<void(const PointerEvent&)> watcher);

/// A pointer position in the node's own units, from its bottom left corner.
Vec2 PositionIn(const Node& node, Vec2 position);

}  // namespace Pointer
