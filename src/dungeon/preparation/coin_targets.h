// A fully walked dream offers a chain of targets for the coins brought home from one run. Each pays gems.
#pragma once

#include <string>

struct CoinTarget {
    static constexpr int kGems = 50;
    static constexpr int kMostClaims = 26;

    double best = 0;
    double target = 0;
    int claims = 0;

    bool IsOffered() const { return claims < kMostClaims; }
    bool IsMet() const { return best >= target; }
};

namespace DataManager {

/// Sets and stores the dream's first target if it has none yet.
CoinTarget GetCoinTarget(const std::string& dream_id);
/// Pays a target that is met and sets the next; does nothing with any other.
void ClaimCoinTarget(const std::string& dream_id);

}  // namespace DataManager
