// The two kinds of chance in which the rules of a run are tuned.
#pragma once

#include <string>
#include <vector>

#include "core/table.h"
#include "engine/base/random.h"

/// So many chances in so many.
struct Odds {
    int chances;
    int out_of;

    bool Roll() const { return Random::Range(0, out_of) < chances; }
};

/// The whole numbers from `low` to `high`, both included.
struct Span {
    int low = 0;
    int high = 0;

    /// Reads a cell that holds one number, or two with `separator` between them.
    static Span Parse(const Row& row, Column column, char separator) {
        const std::vector<std::string> bounds = row.List(column, separator);
        return bounds.empty() ? Span{} : Span{row.ToInt(bounds.front()), row.ToInt(bounds.back())};
    }

    int Draw() const { return Random::Range(low, high + 1); }
};
