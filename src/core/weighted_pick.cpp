/*
 * Lays the weights end to end and returns the index of the stretch that holds the draw: with {1,
 * 3}, 2.5 gives index 1.
 */
#include "core/weighted_pick.h"

#include <cstddef>
#include <numeric>

#include "engine/base/random.h"

int ZrGameFormulas::RandomPickOneByWeights(const std::vector<float>& weights) {
    const float draw = Random::Float(0, std::accumulate(weights.begin(), weights.end(), 0.0F));
    float running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // A weight of zero makes an empty stretch, which no draw can hit.
        if (draw >= running && draw < running + weights[i]) return static_cast<int>(i);
        running += weights[i];
    }
    return 0;
}
