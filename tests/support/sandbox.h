#pragma once

#include <cstdint>
#include <string>

#include "engine/base/clock.h"
#include "engine/base/files.h"

/// A world of its own for one test or benchmark: fresh application state, an empty save folder, a seeded generator and
/// a virtual clock. Every test runs inside one without asking.
class Sandbox {
public:
    explicit Sandbox(uint64_t seed = 1);
    Sandbox(const Sandbox&) = delete;
    ~Sandbox();

    /// Where the virtual clock starts: noon on 1 January 2030.
    static DateTime StartTime();

private:
    Files::Path saves_;
};

/// Lets time pass for sequences and the clock, then ends the frame.
void PassTime(double seconds);

/// The errors logged so far, a line each. A test that expects some takes them; any left over fail it.
std::string TakeLoggedErrors();
