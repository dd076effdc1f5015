/*
 * Turns a list of weights into a random index by drawing a point on their running sums and
 * searching for the sum that covers it.
 */
#include "battle/weighted_draw.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "engine/base/random.h"

namespace GameManager {

int RandWithMutiProb(std::span<const int> weights) {
    std::vector<int> sums(weights.size());
    std::partial_sum(weights.begin(), weights.end(), sums.begin());
    if (sums.empty() || sums.back() <= 0) return 0;
    // Weights 2, 0, 3 give sums 2, 2, 5. A point of 2 finds index 0 and a point of 3 finds index
    // 2, so index 1 is never hit. Adding 1 keeps a leading weight of 0 from being drawn.
    return FindCeil(sums, Random::Range(0, sums.back()) + 1);
}

int FindCeil(std::span<const int> rising, int value) {
    const auto found = std::ranges::lower_bound(rising, value);
    return found == rising.end() ? -1 : static_cast<int>(found - rising.begin());
}

}  // namespace GameManager
