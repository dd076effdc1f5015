/*
 * Sends game events and checks what they add to routines, achievements, commissions and the
 * mission, then claims rewards and lets days pass. Each event uses the current dream and floor
 * from the game data, so these are set before it is sent. Records count up to a goal's demand
 * until a claim marks them or, on the repeatable board, starts them over. Starting the game on a
 * later date clears the daily part.
 */
#include "missions/routines.h"

#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "missions/achievements.h"
#include "missions/game_events.h"
#include "missions/quests.h"
#include "missions/story.h"
#include "support/home_rules.h"

using GameManager::GetAchievementReward;
using GameManager::GetRoutineReward;
using RoutineManager::RecordDict;
using testing::ElementsAre;

namespace {

class Routines : public HomeRules {
protected:
    Routines() {
        Rows("Routine",
             "Hunt,,1,KillMonster,All,All,2,Item:Wool*4\n"
             "Boxes,,1,OpenBox,All,All,3,Energy:10\n"
             "Diligent,,1,DailyClear,All,All,1,Energy:1\n"
             "Bosses,,2,KillBoss,Dungeon_0,All,1,Energy:10\n"
             "Third,,0,EnterDungeon,All,3,1,Energy:1");
        Rows("Achievement", "Ach2,,1,50\nAch4,,3,20");
        Rows("Mission", "Mission_0,一,,0,,Kill_Monster,,5,,,,,,,");
        Rows("Quest", "Slay,1,0,,,,Kill_Boss,Dungeon_1/0,1,,");
        Start();
        GameManager::data().dreamID = "Dungeon_0";
    }

    // Dream and floor are written first because the event itself carries neither.
    static void EnterFloor(const char* dream, int floor) {
        GameManager::data().dreamID = dream;
        GameManager::data().dreamlvl = floor;
        GameEvents::FloorEntered();
    }
};

TEST_F(Routines, EventsMoveARoutineAnAchievementACommissionAndTheMission) {
    GameManager::StartMission("Mission_0");
    QuestManager::CreateNewQuest();
    QuestManager::AcceptQuest();

    EnterFloor("Dungeon_1", 2);
    GameEvents::MonsterFell("Mon_1", false);
    // An ordinary monster outside Dungeon_0 moves Hunt only; floor 2 does not count for Third,
    // which asks for floor 3.
    EXPECT_EQ(RecordDict(), (Tally{{"Hunt", 1}}));
    EXPECT_TRUE(AchieveManager::RecordDict().empty());

    EnterFloor("Dungeon_0", 2);
    EnterFloor("Dungeon_0", 3);
    GameEvents::MonsterFell("Mon_1", true);
    // A boss also counts as a monster, so Hunt rises with Bosses. The commission moves as well,
    // although it names Dungeon_1 and the kill is in Dungeon_0.
    EXPECT_EQ(RecordDict(), (Tally{{"Hunt", 2}, {"Third", 1}, {"Bosses", 1}}));
    EXPECT_EQ(AchieveManager::RecordDict(), (Tally{{"Ach2", 1}}));
    EXPECT_EQ(QuestManager::data().questList.at(0)->feed, 1);
    EXPECT_EQ(GameManager::data().curMission->feed, 2);
}

TEST_F(Routines, AnAchievementIsAnnouncedOnceAndPaidOnce) {
    GameEvents::DreamFinished();
    // One finished dream of three is too few, and the other achievement has no progress, so both
    // claims are refused with the same message.
    GetAchievementReward("Ach4", false);
    GetAchievementReward("Ach2", false);
    for (int i = 0; i < 3; ++i) GameEvents::DreamFinished();
    // Four dreams are finished by now, one more than needed, and still a single banner has
    // appeared.
    EXPECT_EQ(Told().banners.size(), 1u);
    EXPECT_TRUE(RedDotManager::IsLit("Achievement"));

    GetAchievementReward("Ach4", true);
    GameEvents::DreamFinished();
    GetAchievementReward("Ach4", false);
    // Watching the ad triples the 20 gems. The later dream does not open the claim again, so the
    // last attempt brings the third refusal.
    EXPECT_EQ(Held(kGemId), 60);
    EXPECT_THAT(Told().toasts, testing::AllOf(testing::SizeIs(3), testing::Each(TextOf("info_279"))));
    EXPECT_FALSE(RedDotManager::IsLit("Achievement"));
}

TEST_F(Routines, ARepeatableRoutineStartsOverAndItsEnergyPassesTheCap) {
    for (const bool watched_ad : {true, false}) {
        GameEvents::MonsterFell("Mon_1", true);
        GetRoutineReward("Bosses", watched_ad);
    }
    // The second claim has reset the count, and with no new boss this one is refused.
    GetRoutineReward("Bosses", false);
    EXPECT_EQ(DataManager::data().energy, 21 + 30 + 10);
    EXPECT_THAT(Told().toasts, ElementsAre(testing::EndsWith("X30"), testing::EndsWith("X10"), TextOf("info_279")));
}

TEST_F(Routines, TheDailyDotStaysLitWhileARewardWaits) {
    RoutineManager::RecordEvent("Hunt", 9);
    GetRoutineReward("Hunt", false);
    EXPECT_EQ(Held("Wool"), 4);
    // Claiming Hunt is itself the deed that Diligent asks for, so a new reward waits and the dot
    // may go out only after that one is claimed.
    EXPECT_TRUE(RedDotManager::IsLit("routine_1"));
    GetRoutineReward("Diligent", false);
    EXPECT_FALSE(RedDotManager::IsLit("routine_1"));
}

TEST_F(Routines, DailyRoutinesAndShopsResetOnTheFirstStartOfALaterDate) {
    RoutineManager::RecordEvent("Hunt", 2);
    GameEvents::ChestOpened();
    EnterFloor("Dungeon_0", 3);
    DataManager::data().Shop_RefreshTimes = {4, 1};
    DataManager::data().Shop_equip[0] = 0;
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless, 2);
    GetRoutineReward("Hunt", false);

    // Eleven hours stay within the same date and two more cross into the next, so it is the date
    // that counts and not a full 24 hours.
    Clock::Advance(TimeSpan::FromHours(11));
    Start();
    EXPECT_EQ(RecordDict(), (Tally{{"Hunt", kClaimed}, {"Boxes", 1}, {"Third", 1}, {"Diligent", 1}}));

    Clock::Advance(TimeSpan::FromHours(2));
    Start();
    // A second start on the new date must change nothing more.
    Start();
    // Only the daily board goes back to zero, including the claimed Hunt; Third is on another
    // board and keeps its count.
    EXPECT_EQ(RecordDict(), (Tally{{"Hunt", 0}, {"Boxes", 0}, {"Third", 1}, {"Diligent", 0}}));
    EXPECT_FALSE(RedDotManager::IsLit("routine_1"));
    EXPECT_THAT(DataManager::data().Shop_RefreshTimes, ElementsAre(0, 0));
    EXPECT_EQ(DataManager::data().Shop_equip[0], 10);
    EXPECT_EQ(DataManager::Zr_GetInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless), 0);
}

}  // namespace
