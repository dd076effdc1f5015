#include "engine/base/random.h"

#include <algorithm>
#include <random>

namespace Random {
namespace {

struct Generator {
    std::mt19937_64 engine{std::random_device{}()};
    std::function<double()> script;
};

// Kept outside the application's scope, so that a test's seed carries across a restart.
Generator& generator() {
    static Generator instance;
    return instance;
}

// The standard distributions differ between libraries, so the draws are made from the raw bits.
double Unit() {
    if (generator().script) return generator().script();
    constexpr int kBits = 53;
    constexpr double kLargest = (uint64_t{1} << kBits) - 1;
    return static_cast<double>(generator().engine() >> (64 - kBits)) / kLargest;
}

}  // namespace

int Range(int low, int high) {
    if (high <= low) return low;
    const int64_t count = int64_t{high} - low;
    return static_cast<int>(low + std::min(static_cast<int64_t>(Unit() * static_cast<double>(count)), count - 1));
}

float Float(float low, float high) { return static_cast<float>(Double(low, high)); }

double Double(double low, double high) { return low + (high - low) * Unit(); }

void Seed(uint64_t seed) {
    generator().engine.seed(seed);
    generator().script = nullptr;
}

void Script(std::function<double()> source) { generator().script = std::move(source); }

}  // namespace Random
