/*
 * Keeps one coin target per dream in the key-value store and pays gems when the best run reaches
 * it. GetCoinTarget reads the three stored numbers and works out a missing target from the best;
 * ClaimCoinTarget starts from its answer, so a claim never meets an unset target.
 */
#include "dungeon/preparation/coin_targets.h"

#include "core/key_value_store.h"
#include "core/notices.h"
#include "dungeon/dream_economy.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

namespace DataManager {
namespace {

// Each key is followed by the dream's id.
constexpr char kBestKey[] = "best_coin";
constexpr char kTargetKey[] = "next_best_coin";
constexpr char kClaimsKey[] = "coinbest_claimtimes";

/// A stored target up to this is none.
constexpr double kUnsetTarget = 10;

// A missing key, or text that is no number, reads as 0.
double StoredNumber(const std::string& key) {
    return ParseDouble(Zr_GetValue_InOtherKeyValueSavePairs(key, "0")).value_or(0);
}

double SetTargetAbove(double coins, const std::string& dream_id, int claims) {
    const double target = Round(CalculateNextBestBaseOnCurrent(coins, dream_id, claims));
    Zr_SaveValue_InOtherKeyValueSavePairs(kTargetKey + dream_id, NumberText(target));
    return target;
}

}  // namespace

CoinTarget GetCoinTarget(const std::string& dream_id) {
    CoinTarget coins{.best = StoredNumber(kBestKey + dream_id),
                     .target = StoredNumber(kTargetKey + dream_id),
                     .claims = Zr_GetInt_InOtherKeyValueSavePairs(kClaimsKey + dream_id)};
    if (coins.target <= kUnsetTarget) coins.target = SetTargetAbove(coins.best, dream_id, coins.claims);
    return coins;
}

void ClaimCoinTarget(const std::string& dream_id) {
    const CoinTarget coins = GetCoinTarget(dream_id);
    // Stored counts of 0 to 25 can still pay; at 26 the chain is over.
    if (!coins.IsOffered() || !coins.IsMet()) return;
    AddGem(CoinTarget::kGems);
    ViewManager::Show_claim_item({MakeItem(kGemId, CoinTarget::kGems)}, {});
    // The next target is worked out from the one just met, not from the best, so a best far above
    // it may meet several in turn.
    SetTargetAbove(coins.target, dream_id, coins.claims + 1);
    Zr_SaveInt_InOtherKeyValueSavePairs(kClaimsKey + dream_id, coins.claims + 1);
}

}  // namespace DataManager
