#pragma once

#include <vector>

inline constexpr int kMaxRarity = 5;

/// The things whose member `rarity` is from 1 to 5, grouped by it. Within a group they keep their order.
template <typename Handle, typename Member>
std::vector<Handle> GroupByRarity(const std::vector<Handle>& things, Member rarity, bool descending) {
    std::vector<Handle> grouped;
    for (int step = 0; step < kMaxRarity; ++step) {
        const int wanted = descending ? kMaxRarity - step : step + 1;
        for (const Handle& thing : things) {
            if ((*thing).*rarity == wanted) grouped.push_back(thing);
        }
    }
    return grouped;
}
