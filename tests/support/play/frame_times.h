#pragma once

#include <string>

/// With ORVULAN_FRAME_TIMES naming a file, the play driver times each frame that has something new to show, as the
/// window would run it short of rasterising: the update with its input, and the draw list. It counts the processor
/// time of the frame, which other work on the machine does not lengthen. At exit it adds a line to that file for each
/// screen that the script showed: the script, the screen, the frames, their median, 99th percentile and slowest, and
/// the slowest frame that a tap ended, with what was tapped, all in milliseconds; the most memory that the process
/// held, in MiB; and every frame, in microseconds, separated by commas.
namespace FrameTimes {

/// From /proc/self/status: "VmRSS" for what the process holds now, "VmHWM" for the most it has held.
double MemoryMiB(const std::string& field);
/// What the allocations that are still live hold, which, unlike the pages that the process holds, does not drift with
/// the allocator's leftovers.
double HeapMiB();

bool IsOn();
/// The processor time that this thread has used, in seconds.
double Now();
/// `screen` names what was on show, such as "Home"; `tapped` names what a release in this frame let go of, if any.
void Record(const std::string& screen, double seconds, const std::string& tapped);
void NameScript(const std::string& name);

}  // namespace FrameTimes
