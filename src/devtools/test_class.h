#pragma once

#include <string>
#include <vector>

#include "engine/base/clock.h"

/// A record to try the log with. Nothing in the game uses it.
struct TestClass {
    enum class TestEnum { Enum1, Enum2, Enum3 };
    struct Data {
        int boo = 10;
    };

    DateTime date = Clock::Now();
    std::vector<int> iarray;
    static Data& data();

    /// Logs an opening line and the fields, and returns the closing line.
    std::string ToString() const;
};
