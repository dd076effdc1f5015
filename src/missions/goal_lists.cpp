/*
 * Joins the tables of achievements and routines with their tallies into rows ready for display.
 * CountedGoal derives each state from the stored count, and the callers add the texts and the
 * reward. The lists are built anew on each call, so a claim shows only after listing again.
 * Sorting relies on the order of the values in `Goal::State`.
 */
#include "missions/goal_lists.h"

#include <algorithm>
#include <utility>

#include "core/language.h"
#include "dungeon/dreams.h"
#include "items/inventory.h"
#include "missions/achievements.h"
#include "missions/routines.h"

namespace {

Goal CountedGoal(const Tally& tally, const std::string& id, double required) {
    Goal goal;
    goal.id = id;
    goal.count = tally.ValueOr(id);
    goal.required = required;
    // A negative count marks a claimed goal, so it is tested before completion.
    if (goal.count < 0) {
        goal.state = Goal::State::Claimed;
    } else if (IsComplete(tally, id, required)) {
        goal.state = Goal::State::Complete;
        // Caps the display: a count of 7 toward 5 shows as 5.
        goal.count = required;
    }
    return goal;
}

std::string DescribeRoutine(const std::string& id, const RoutineRow& row) {
    // Only a routine tied to one particular dream gets that dream's name in its text.
    const bool names_a_dream = row.event == "FinishDungeon" && row.location != kAny;
    return names_a_dream ? Language::Get("完成关卡-") + DungeonManager::GetDunName(row.location)
                         : RoutineManager::GetDes(id);
}

}  // namespace

std::vector<Goal> ListAchievements() {
    std::vector<Goal> goals;
    for (const auto& [id, row] : AchieveManager::dataDict()) {
        Goal& goal = goals.emplace_back(CountedGoal(AchieveManager::RecordDict(), id, row.required));
        goal.name = AchieveManager::GetName(id);
        goal.description = AchieveManager::GetDes(id);
        goal.reward = {Reward::Kind::Item, kGemId, row.gems};
    }
    std::ranges::stable_sort(goals, {}, &Goal::state);
    return goals;
}

std::vector<Goal> ListRoutines(int group) {
    std::vector<Goal> goals;
    for (const auto& [id, row] : RoutineManager::dataDict()) {
        Goal goal = CountedGoal(RoutineManager::RecordDict(), id, row.required);
        // The state is needed for this filter, so counting comes before the costlier texts.
        if (row.group != group || goal.state == Goal::State::Claimed) continue;
        goal.name = RoutineManager::GetName(id);
        goal.description = DescribeRoutine(id, row);
        // Only the first reward is listed; a row without rewards keeps the default one.
        if (!row.rewards.empty()) goal.reward = row.rewards.front();
        goals.push_back(std::move(goal));
    }
    std::ranges::stable_sort(goals, {}, &Goal::state);
    return goals;
}
