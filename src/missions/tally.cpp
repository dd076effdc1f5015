#include "missions/tally.h"

#include <algorithm>

namespace {

/// Counts are fractions in the file, so "equal" has some slack.
constexpr double kSlack = 0.1;

}  // namespace

bool CountToward(Tally& tally, const std::string& id, double amount, double required) {
    if (tally.ValueOr(id) < 0 || IsComplete(tally, id, required)) return false;
    double& count = tally[id];
    count = std::min(count + amount, required);
    return IsComplete(tally, id, required);
}

bool IsComplete(const Tally& tally, const std::string& id, double required) {
    const double* count = tally.Find(id);
    return count && required - *count < kSlack;
}
