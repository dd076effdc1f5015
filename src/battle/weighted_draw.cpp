#include "battle/weighted_draw.h"

#include <numeric>

#include "engine/base/random.h"

int GameManager::RandWithMutiProb(std::span<const int> weights) {
    int draw = Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0));
    for (size_t i = 0; i < weights.size(); ++i) {
        draw -= weights[i];
        if (draw < 0) return static_cast<int>(i);
    }
    return 0;
}
