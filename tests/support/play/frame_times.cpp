/*
 * Collects frame times per screen in memory and appends them to a file as tab-separated lines when
 * the process ends. One function-local static holds everything: its constructor reads the
 * environment variable on first use, recording adds to it, and its destructor sorts, summarises
 * and writes. Times stay in seconds until they are written.
 */
#include "support/play/frame_times.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <vector>

#include <fmt/core.h>
#include <malloc.h>

namespace FrameTimes {
namespace {

struct Screen {
    std::vector<double> frames;
    double slowest_tap = 0;
    std::string slowest_tapped = "-";
};

struct Log {
    const char* file = std::getenv("ORVULAN_FRAME_TIMES");
    std::string script = "input";
    std::map<std::string, Screen> screens;

    ~Log() {
        // Without a file name, or when no frame was recorded, nothing is written.
        if (!file || screens.empty()) return;
        std::string lines;
        for (auto& [name, screen] : screens) {
            std::vector<double>& frames = screen.frames;
            // The percentiles and the slowest frame below rely on ascending order, so the list of
            // frames is also written sorted, not as played.
            std::ranges::sort(frames);
            const auto at = [&](double share) {
                // The index is rounded down: with 11 frames, 0.5 picks index 5 and 0.99 picks
                // index 9. A screen's entry is created together with its first frame, so the list
                // is not empty here.
                return frames[static_cast<size_t>(share * static_cast<double>(frames.size() - 1))] * 1000;
            };
            std::string each;
            for (const double frame : frames) each += fmt::format("{}{:.0f}", each.empty() ? "" : ",", frame * 1e6);
            lines += fmt::format("{}\t{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{:.0f}\t{}\n", script, name,
                                 frames.size(), at(0.5), at(0.99), frames.back() * 1000, screen.slowest_tap * 1000,
                                 screen.slowest_tapped, MemoryMiB("VmHWM"), each);
        }
        // In one write, as scripts that run at once share the file.
        std::ofstream(file, std::ios::app) << lines << std::flush;
    }
};

Log& log() {
    static Log log;
    return log;
}

}  // namespace

double MemoryMiB(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon makes the whole field name match. For "VmHWM: 2048 kB", atof skips the blanks,
        // stops at the unit, and the result is 2.
        if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024;  // in kB
    }
    return 0;
}

double HeapMiB() {
    const struct mallinfo2 heap = mallinfo2();
    // Blocks that malloc maps separately are not part of uordblks, so hblkhd is added.
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1024 * 1024);
}

bool IsOn() { return log().file != nullptr; }

double Now() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void Record(const std::string& screen_name, double seconds, const std::string& tapped) {
    Screen& screen = log().screens[screen_name];
    screen.frames.push_back(seconds);
    // Only a strictly slower tap replaces the stored one, so the first of equals keeps its name.
    if (!tapped.empty() && seconds > screen.slowest_tap) {
        screen.slowest_tap = seconds;
        screen.slowest_tapped = tapped;
    }
}

void NameScript(const std::string& name) { log().script = name; }

}  // namespace FrameTimes
