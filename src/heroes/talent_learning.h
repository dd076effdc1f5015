// The current hero's way through its talent tree. A place in the tree is (row, column); a centre's column is 0.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/records/grid.h"

inline constexpr int kTalentColumns = 3;
inline constexpr int kTalentPoints = 1;
inline constexpr int kSkillPoints = 4;
inline constexpr int kSkillLevelPoints = 2;
inline constexpr int kTopTreeSkillLevel = 3;
inline constexpr int kTalentResetGems = 100;

struct TreeNode {
    std::string id;
    GridPos route;
    bool learned = false;
    bool reachable = false;

    bool CanBeLearned() const { return reachable && !learned; }
};

struct TreeRowState {
    bool is_centre = false;
    /// The centre's skill, or a talent for each column.
    std::vector<TreeNode> nodes;
    /// The lines from the row above that join two learned nodes.
    std::array<bool, kTalentColumns> lit{};
};

/// A node is reached from a learned one right above it; a centre joins all three columns.
std::vector<TreeRowState> CurHeroTree();

namespace GameManager {

void GetTalent(const std::string& id, int cost, GridPos route);
/// Learns the skill, or raises it when it is held.
void GetSkill(const std::string& id, int cost, GridPos route);
/// Takes back the tree's talents and skills, refunds their points and saves.
void ResetTalent();

}  // namespace GameManager
