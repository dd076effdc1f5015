#pragma once

#include <span>

#include "engine/base/ref.h"
#include "engine/gfx/bitmap.h"
#include "engine/input/input_event.h"

class Window;

namespace MainLoop {

inline constexpr double kFrameSeconds = 1.0 / 60;

/// One frame, short of drawing it: lets the time pass, hands over the input, updates the scene and ends the frame.
void Step(double seconds, std::span<const InputEvent> input = {});

/// How long the next frame can wait if no input comes.
double SecondsUntilNextFrame();

/// Draws a frame at once, for the window to show while the rest of the game loads.
void ShowFirstFrame(Window& window);

/// Runs frames in the window until it is closed or the application quits. It draws only what has changed, at half the
/// pace while nothing but endless loops moves, sleeps while nothing moves at all, and stands still while minimised,
/// calling `on_pause` first.
void RunIn(Window& window, const Action& on_pause);

/// What the window would show now.
Bitmap Screenshot();

}  // namespace MainLoop
