// The commissions that dolls can offer.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "economy/goods.h"
#include "missions/demand.h"

struct QuestRow {
    int stars = 0;
    std::string name;
    std::string goal_text;
    /// The employer's words.
    std::string description;
    /// "Kill_Monster", "Kill_Boss", "Open_Box", "Open_EvilBox" or "Collect_Item".
    std::string event;
    /// Where the employer points. Progress made in any dream counts.
    std::string dream;
    int area = 0;
    Demand demand;
    std::vector<Reward> rewards;
};

namespace QuestManager {

void LoadTable();
const Catalogue<QuestRow>& dataDict();

/// These answer an unknown id with the id itself.
std::string GetQuestName(const std::string& id);
std::string GetTarget(const std::string& id);
std::string GetDes(const std::string& id);
std::string GetEvent(const std::string& id);

/// These answer an unknown id with nothing.
int GetQuestStar(const std::string& id);
std::vector<Reward> GetRewardData(const std::string& id);

}  // namespace QuestManager
