#pragma once

#include <string>

#include "engine/base/geometry.h"

/// What the player did. The mouse and a finger are the same pointer.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Text, Backspace, Enter };

    Kind kind = Kind::PointerMove;
    /// Of the pointer, in window pixels from the bottom left corner.
    Vec2 position;
    /// Notches of the wheel; y is positive away from the player, x to the right.
    Vec2 wheel;
    /// What was typed.
    std::string text;
};
