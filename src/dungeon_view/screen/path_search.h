// A short walk through the unfinished rooms around the player. It moves nobody.
#pragma once

#include <vector>

namespace ViewDungeon {

/// The directions that the search has tried, in order. All searches of a loaded screen share 30 steps.
std::vector<int> FingShortWay();

}  // namespace ViewDungeon
