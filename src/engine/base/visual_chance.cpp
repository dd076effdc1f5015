#include "engine/base/visual_chance.h"

#include <cmath>
#include <random>

#include "engine/base/state.h"

namespace {

struct Generator : std::minstd_rand {};

}  // namespace

// Interpolates a unit draw between the bounds; the generator restarts from its default seed with
// each application scope.
float VisualChance(float low, float high) {
    return std::lerp(low, high, std::uniform_real_distribution<float>()(AppState<Generator>()));
}
