#pragma once

#include <optional>

#include "engine/base/ref.h"

/// The passing of time, as the main loop (or a test) deals it out.
namespace Frame {

/// Lets real time pass: moves a virtual clock along and resumes the sequences that fall due, in order.
void Advance(double seconds);

/// Runs the action when the current frame ends.
void AtEnd(Action action);
/// Ends the frame.
void End();

/// Real seconds until a sequence falls due or an action waits for the frame's end; nothing when none does.
std::optional<double> SecondsUntilDue();

/// Seconds of game time to a real second.
double TimeScale();
void SetTimeScale(double scale);

/// Seconds of game time since the application started.
double Time();

}  // namespace Frame
