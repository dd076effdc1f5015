#pragma once

#include <string>

/// With ORVULAN_FRAME_TIMES naming a file, the play driver times each frame that has something new to show, as the
/// window would run it short of rasterising: the update with its input, and the draw list. At exit it adds a line to
/// that file: the script, the frames, their median and 99th percentile, and the slowest frame that a tap ended, with
/// what was tapped, all in milliseconds; and the most memory that the process held, in MiB.
namespace FrameTimes {

/// From /proc/self/status: "VmRSS" for what the process holds now, "VmHWM" for the most it has held.
double MemoryMiB(const std::string& field);

bool IsOn();
/// `tapped` names what a release in this frame let go of, if any.
void Record(double seconds, const std::string& tapped);
void NameScript(const std::string& name);

}  // namespace FrameTimes
