#pragma once

#include <span>

namespace GameManager {

/// Draws an index with a chance in proportion to its weight. No weight may be negative. A weight of 0 is never drawn,
/// unless all are 0: then the answer is 0.
int RandWithMutiProb(std::span<const int> weights);

/// The first index of a list in rising order that holds at least `value`; −1 when none does.
int FindCeil(std::span<const int> rising, int value);

}  // namespace GameManager
