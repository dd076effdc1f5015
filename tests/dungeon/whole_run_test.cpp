/*
 * Lets RunPlayer play whole runs from entry to end, and checks what is won, lost and carried home.
 * The tests set up the account or the run, let the player act until an outcome comes, then read
 * the run, the hero and the stores at home. One run is also broken off and resumed from its save.
 */
#include "core/save/save_text.h"
#include "dungeon/gamble.h"
#include "in_a_run.h"
#include "support/run_player.h"

namespace {

using Outcome = RunPlayer::Outcome;

class WholeRun : public InARun {
protected:
    WholeRun() {
        DataManager::data().energy = 1000;
        DataManager::CurHero().Level = 20;
    }
};

TEST_F(WholeRun, IsWalkedFoughtDescendedAndWon) {
    game().curMission = New<Quest>("Mission_1");
    // The account is not reset between seeds, so things at home and the quest's progress add up:
    // after seed 2 there are 6 of the item and a feed of 2. Coins are compared with the amount
    // held just before each run.
    for (int seed = 1; seed <= 5; ++seed) {
        SCOPED_TRACE(seed);
        Random::Seed(seed);
        const double coins = DataManager::GetCoinNum();
        RunPlayer player;
        ASSERT_TRUE(player.Enter("Dungeon_0"));
        ASSERT_EQ(player.PlayToEnd(), Outcome::Won);
        EXPECT_GE(player.fights_won(), 3);
        EXPECT_EQ(game().lvlPassed, 3);
        EXPECT_EQ(run().D_BlessList.size(), 2) << "one for each boss above the last floor";
        EXPECT_GT(hero().H_Lvl, 1);
        EXPECT_EQ(DataManager::GetCoinNum(), coins + run().D_coins);
        EXPECT_EQ(AtHome("Item_MAT_2"), 3 * seed) << "one from each boss";
        EXPECT_EQ(game().curMission->feed, seed);
        EXPECT_EQ(DataManager::data().inDungeon, 0);
    }
}

TEST_F(WholeRun, OfWavesIsWon) {
    RunPlayer player;
    player.Enter("Dungeon_2");
    EXPECT_EQ(player.PlayToEnd(), Outcome::Won);
    EXPECT_GE(game().monsterKilled, 5);
    EXPECT_EQ(AtHome("Item_MAT_2"), 7);
}

TEST_F(WholeRun, IsLostEvenAfterAWonGamble) {
    RunPlayer player({.explores = false});
    player.Enter("Dungeon_1");
    // Taken after the run is entered and before the fall. Half of it at the end means that the
    // debt was charged once; twice would leave a quarter.
    const double full_health = hero().H_maxHp;
    Carry(kDieItem, 1);
    hero().BlessList.push_back(New<Bless>("Bless_Dice6", 0));
    FixLuck(0.5);

    EXPECT_EQ(player.PlayToEnd(), Outcome::Lost);
    EXPECT_EQ(hero().CheckBless("Bless_DeathDebt"), 1);
    EXPECT_EQ(hero().H_maxHp, full_health / 2);
    EXPECT_EQ(AtHome(kDieItem), 0);
    EXPECT_EQ(DataManager::GetDream("Dungeon_1").lvlRecord, 0);
    EXPECT_EQ(DataManager::data().inDungeon, 0);
}

TEST_F(WholeRun, IsLostWhenTheSanityRunsOut) {
    RunPlayer player;
    player.Enter("Dungeon_0");
    run().D_san = 1;
    EXPECT_EQ(player.PlayToEnd(), Outcome::Lost);
}

TEST_F(WholeRun, IsResumedFromItsSaveInTheSameRoom) {
    RunPlayer player;
    player.Enter("Dungeon_0");
    while (game().dreamlvl < 2 || run().D_playerPos == DungeonManager::kStartRoom) ASSERT_TRUE(player.Act());
    // The player has gone on until the run was on its second floor and away from the start room,
    // so neither value can match by being a fresh run's default.
    const GridPos position = run().D_playerPos;
    // Taken from the run in memory, not from the stored save. If the two texts agree after the
    // restart, the save was up to date and nothing was lost in reading it.
    const std::string record = ArchiveManager::GetSaveStr(run());

    RestartWithSmallDreams();
    EXPECT_EQ(game().dreamlvl, 2);
    EXPECT_EQ(run().D_playerPos, position);
    EXPECT_EQ(ArchiveManager::GetSaveStr(run()), record);
    RunPlayer next_day;
    next_day.Resume();
    EXPECT_EQ(next_day.PlayToEnd(), Outcome::Won);
}

}  // namespace
