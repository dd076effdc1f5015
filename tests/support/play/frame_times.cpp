#include "support/play/frame_times.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <vector>

#include <fmt/core.h>

namespace FrameTimes {
namespace {

struct Log {
    const char* file = std::getenv("ORVULAN_FRAME_TIMES");
    std::string script = "input";
    std::vector<double> frames;
    double slowest_tap = 0;
    std::string slowest_tapped;

    ~Log() {
        if (!file || frames.empty()) return;
        std::ranges::sort(frames);
        const auto at = [&](double share) { return frames[static_cast<size_t>(share * (frames.size() - 1))] * 1000; };
        std::ofstream(file, std::ios::app)
            << fmt::format("{}\t{}\t{:.3f}\t{:.3f}\t{:.3f}\t{:.3f}\t{}\t{:.0f}\n", script, frames.size(), at(0.5),
                           at(0.99), frames.back() * 1000, slowest_tap * 1000,
                           slowest_tapped.empty() ? "-" : slowest_tapped, MemoryMiB("VmHWM"));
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
        if (line.starts_with(field + ":")) return std::atof(line.c_str() + field.size() + 1) / 1024;  // in kB
    }
    return 0;
}

bool IsOn() { return log().file != nullptr; }

void Record(double seconds, const std::string& tapped) {
    log().frames.push_back(seconds);
    if (!tapped.empty() && seconds > log().slowest_tap) {
        log().slowest_tap = seconds;
        log().slowest_tapped = tapped;
    }
}

void NameScript(const std::string& name) { log().script = name; }

}  // namespace FrameTimes
