/*
 * Prices the entry to a dream and keeps the coin records. ReportCoinsGetForDungeon saves a best
 * per dream and one overall as text in the key-value store, and BestCoinHaul reads the overall one
 * back, counting unreadable text as 0. The remaining functions compute a value and store nothing.
 */
#include "dungeon/dream_economy.h"

#include <algorithm>
#include <cmath>

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/dreams.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"

namespace DataManager {
namespace {

constexpr int kMostPaidFloors = 30;
constexpr double kTargetGrowth = 1.2F;
constexpr int kClaimsPerTargetTier = 5;
constexpr double kDexterityAsLuck = 0.3F;

constexpr char kOverallBestKey[] = "best_coin_overall";

int EnergyCost(const std::string& dream_id, int start_floor) {
    // A 50-floor dream costs 30 from floor 1 and 34 from floor 5: a later start raises the price.
    return std::min(kMostPaidFloors, DungeonManager::GetMaxFloorOfDungeon(dream_id)) + start_floor - 1;
}

}  // namespace

int EnterDungeonEnergyCost() { return EnergyCost(GameManager::data().dreamID, GameManager::data().dreamlvl); }

int EnterDungeonEnergyCost(const std::string& dream_id) { return EnergyCost(dream_id, 1); }

double BestCoinHaul() { return ParseDouble(Zr_GetValue_InOtherKeyValueSavePairs(kOverallBestKey, "0")).value_or(0); }

void ReportCoinsGetForDungeon(double amount, const std::string& dream_id) {
    const std::string text = NumberText(amount);
    // RollSweepCoins builds the same key to read this record, so the two must change together.
    const std::string best_key = "best_coin" + dream_id;
    const auto best = ParseDouble(Zr_GetValue_InOtherKeyValueSavePairs(best_key, "0"));
    if (best && *best >= amount) return;

    Zr_SaveValue_InOtherKeyValueSavePairs(best_key, text);
    if (BestCoinHaul() < amount) {
        Zr_SaveValue_InOtherKeyValueSavePairs(kOverallBestKey, text);
    }
    const std::string& current = GameManager::data().dreamID;
    // The records are already saved here; a dream not yet cleared just gets no announcement.
    if (GetDream(current).lvlRecord >= DungeonManager::GetMaxFloorOfDungeon(current)) {
        ViewManager::PopUpInfo("", Format(Language::Get("NEWBESTCOIN"), text));
    }
}

double CalculateNextBestBaseOnCurrent(double current_best, const std::string& dream_id, int claims) {
    const double floors = DungeonManager::GetMaxFloorOfDungeon(dream_id);
    const double scale = DungeonManager::GetDungeonSimpleIndex(dream_id) + 1;
    const int tier = claims / kClaimsPerTargetTier + 1;
    // For Dungeon_0 with 10 floors, a best of 1000 and 7 claims, scale and tier are both 2: 100 +
    // 1200 + 600 + 50 = 1950.
    return 100 + current_best * kTargetGrowth + scale * 3 * floors * floors + scale * std::pow(5.0, tier);
}

double CalculateLuckAddCoinBasedOnCurrentGetCoinAndLUC_Dex(double coins, double luck, double dexterity) {
    const double fortune = luck + kDexterityAsLuck * dexterity;
    const auto steps = [fortune](double size, double most) { return std::min(std::floor(fortune / size), most); };
    // A fortune of 1050 gives 3 + 2 + 0, so five times the coins; the caps allow 63 times at most.
    // The early return also keeps a negative fortune from producing a negative bonus.
    if (steps(100, 3) < 1) return 0;
    return (steps(100, 3) + steps(500, 10) + 5 * steps(3000, 10)) * coins;
}

}  // namespace DataManager
