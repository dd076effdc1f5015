// Goals that pay gems once.
#pragma once

#include <string>

#include "core/catalogue.h"
#include "missions/tally.h"

struct AchievementRow {
    double required = 0;
    double gems = 0;
};

namespace AchieveManager {

void Init();
void SaveData();
const Catalogue<AchievementRow>& dataDict();
Tally& RecordDict();

std::string GetName(const std::string& id);
std::string GetDes(const std::string& id);
double GetRequireNum(const std::string& id);
double GetRewardNum(const std::string& id);

/// Hears "EnterDungeonLvl" and "FinishDungeon", and those only in the first dream.
void ReceiveEvent(const std::string& event);
void RecordEvent(const std::string& id, double amount);
/// Complete, and not yet paid.
bool CanClaim(const std::string& id);
/// Whether any reward is waiting.
bool If_reddot();

}  // namespace AchieveManager

namespace GameManager {

/// Pays a complete achievement, tripled after a video. Any other is refused with a toast.
void GetAchievementReward(const std::string& id, bool watched_ad);

}  // namespace GameManager
