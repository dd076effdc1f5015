#pragma once

#include <cstdint>
#include <functional>
#include <iterator>

/// The one generator. It is seeded once, by the machine or by a test; one seed gives one game on every platform.
namespace Random {

/// A whole number from `low` up to but not including `high`. An empty range gives `low`.
int Range(int low, int high);

/// A fraction from `low` to `high`, both included.
float Float(float low, float high);
double Double(double low, double high);

/// Any element of a list that is not empty.
template <class List>
decltype(auto) Pick(List& list) {
    return list[Range(0, static_cast<int>(std::size(list)))];
}

void Seed(uint64_t seed);

/// For tests: every draw takes its place in its range (0 lowest, 1 highest) from `source`, until the next Seed.
void Script(std::function<double()> source);

}  // namespace Random
