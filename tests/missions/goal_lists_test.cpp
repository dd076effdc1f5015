/*
 * Checks how the achievement and routine lists are ordered and filtered, using records that put
 * each goal in a known state.
 */
#include "missions/goal_lists.h"

#include "missions/achievements.h"
#include "missions/routines.h"
#include "support/home_rules.h"

using testing::ElementsAre;

namespace {

using GoalLists = HomeRules;

testing::Matcher<Goal> Is(const std::string& id, Goal::State state) {
    return testing::AllOf(testing::Field(&Goal::id, id), testing::Field(&Goal::state, state));
}

TEST_F(GoalLists, CompleteGoalsLeadAndOnlyAchievementsStayListedOnceClaimed) {
    using enum Goal::State;
    Rows("Achievement", "paid,,1,5\nfresh,,1,5\nbegun,,3,5\ndone,,2,5");
    Rows("Routine",
         "paid,,1,OpenBox,All,All,1,Energy:1\nfresh,,1,OpenBox,All,All,1,Energy:1\n"
         "done,,1,OpenBox,All,All,2,Energy:1\nelsewhere,,2,OpenBox,All,All,1,Energy:1");
    Start();
    // Two of two makes "done" complete, while one of three leaves "begun" ongoing. It stays behind
    // "fresh", since progress alone does not change the table's order. A claimed routine
    // disappears, and "elsewhere" belongs to another board.
    AchieveManager::RecordDict() = RoutineManager::RecordDict() = {{"done", 2}, {"begun", 1}, {"paid", kClaimed}};

    EXPECT_THAT(ListAchievements(),
                ElementsAre(Is("done", Complete), Is("fresh", Ongoing), Is("begun", Ongoing), Is("paid", Claimed)));
    EXPECT_THAT(ListRoutines(kDailyRoutines), ElementsAre(Is("done", Complete), Is("fresh", Ongoing)));
}

}  // namespace
