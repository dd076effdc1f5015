// A fresh stock for a shop inside a run: first for a video, then for ever more gems, then no more.
#pragma once

#include <array>

#include "engine/base/ref.h"

/// In gems, by the refreshes already used.
inline constexpr std::array kRunRefreshPrices{0, 30, 50, 80};

/// For any refresh but the first: pays, counts it and restocks, or refuses with a toast.
void BuyRefresh(int& used, const Action& restock);
