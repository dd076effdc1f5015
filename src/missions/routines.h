// Counted goals that pay an item or energy: once, daily, or again and again.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "economy/goods.h"
#include "missions/tally.h"

/// As the location or target of a routine it accepts any; an event that has none reports it.
inline constexpr char kAny[] = "All";

/// Routines of any other group pay once.
inline constexpr int kDailyRoutines = 1;
inline constexpr int kRepeatableRoutines = 2;

/// The defaults are the answers for an id that the table lacks.
struct RoutineRow {
    int group = 0;
    std::string event = "null";
    std::string location;
    std::string target = "null";
    int required = 0;
    /// The table gives one.
    std::vector<Reward> rewards;
};

namespace RoutineManager {

/// Loads the table and the counts. On the first start of a later date it also resets the daily routines and the
/// shops, so it runs after `ShopManager::Init`.
void Init();
void SaveData();
const Catalogue<RoutineRow>& dataDict();
Tally& RecordDict();

std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);
int GetRoutineGroup(const std::string& id);
int GetRequiredNum(const std::string& id);

/// Counts `amount` for every routine that the event matches. `GameEvents` knows what each deed reports.
void ReceiveEvent(const std::string& event, const std::string& location, const std::string& target, int amount = 1);
void RecordEvent(const std::string& id, int amount);
/// Complete, and not yet paid.
bool CanClaim(const std::string& id);
/// Whether a reward of that group is waiting.
bool If_reddot(int group);

}  // namespace RoutineManager

namespace GameManager {

/// Pays a complete routine, tripled after a video. Any other is refused with a toast.
void GetRoutineReward(const std::string& id, bool watched_ad);

}  // namespace GameManager
