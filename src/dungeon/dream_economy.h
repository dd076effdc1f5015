#pragma once

#include <string>

// What a dream costs, and the records of what it has paid.
namespace DataManager {

/// For the chosen dream and start floor.
int EnterDungeonEnergyCost();
/// For a run through that dream from its first floor.
int EnterDungeonEnergyCost(const std::string& dream_id);

/// The most coins that one run has brought back, from any dream.
double BestCoinHaul();
/// Records the coins brought back from a run, and announces a new best once the dream has been cleared.
void ReportCoinsGetForDungeon(double amount, const std::string& dream_id);
/// The dream's next coin target.
double CalculateNextBestBaseOnCurrent(double current_best, const std::string& dream_id, int claims);
/// The extra coins that luck and dexterity add to `coins`.
double CalculateLuckAddCoinBasedOnCurrentGetCoinAndLUC_Dex(double coins, double luck, double dexterity);

}  // namespace DataManager
