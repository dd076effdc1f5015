// Summoning dolls and raising them. Each purchase either toasts why not and changes nothing, or pays, grants and saves.
#pragma once

#include <string>
#include <vector>

#include "core/records/doll.h"
#include "engine/base/ref.h"

namespace DollManager {

inline constexpr int kDollCaseCatLevel = 5;
inline constexpr int kTopDollStar = 5;
inline constexpr int kTopSkillLevel = 5;

std::string ClipOf(const std::string& doll_id);
double HeldClips(const std::string& doll_id);

/// The dolls that the player lacks but holds clips of, rarest first. They have no star yet.
std::vector<Doll> SleepingDolls();
int SummonCost(const std::string& doll_id);
bool Summon(const std::string& doll_id);

/// Every fifth level takes clips in place of gems.
struct LevelCost {
    double coins = 0;
    double gems = 0;
    double clips = 0;
};
LevelCost CostOfNextLevel(const Doll& doll);
bool BuyLevel(Doll& doll);
bool BuyStar(Doll& doll);
/// The skill's level never passes the doll's star.
bool BuySkillLevel(Doll& doll);

/// The doll at another level and star, without its skill levels and favour.
Ref<Doll> PreviewOf(const Doll& doll, double level, int star);

}  // namespace DollManager
