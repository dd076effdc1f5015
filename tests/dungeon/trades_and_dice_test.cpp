/*
 * Checks the trades between sanity, health and gems, the sanity rescue, and the dice duel for
 * another try. Each test puts sanity, gems or dice right at or just below a price, calls the
 * trade, and then looks at what was taken and given. Refusals matter as much as successes here:
 * they must leave the purse and the day's count as they were.
 */
#include <optional>

#include "dungeon/gamble.h"
#include "dungeon/movement.h"
#include "dungeon/sanity_trades.h"
#include "in_a_run.h"

namespace {

using SanityTrades = InARun;
using Duel = InARun;

// Emptying the purse first makes the amount exact, whatever the fixture or an earlier step left in
// it.
void HoldGems(double gems) {
    DataManager::SpendGem(DataManager::GetGemNum());
    DataManager::AddGem(gems);
}

TEST_F(SanityTrades, HealAFifthRoundedDownAndNeverPastTheMaximum) {
    // A fifth of 57 is 11.4, so each trade heals 11: 39 becomes 50, and the second stops at 57
    // rather than 61.
    hero().H_maxHp = 57;
    hero().HP = 39;
    run().D_san = 10;
    GameManager::Exchange_san_hp(5, 20);
    EXPECT_EQ(hero().HP, 50);
    GameManager::Exchange_san_hp(5, 20);
    EXPECT_EQ(hero().HP, 57);
    EXPECT_EQ(run().D_san, 0);
    EXPECT_EQ(game().numOfDunExchange, kSanityExchanges - 2);
}

TEST_F(SanityTrades, CostNothingWhenTheyAreRefused) {
    run().D_san = 4;
    HoldGems(29);
    GameManager::Exchange_san_hp(5, 20);
    GameManager::Exchange_gem_san(30, 20);
    EXPECT_EQ(game().numOfDunExchange, kSanityExchanges);

    HoldGems(60);
    // Both kinds of trade draw on one count. The first uses up the last of it, so the other two
    // are refused although 30 gems and 24 sanity would pay for them.
    game().numOfDunExchange = 1;
    GameManager::Exchange_gem_san(30, 20);
    GameManager::Exchange_gem_san(30, 20);
    GameManager::Exchange_san_hp(5, 20);
    EXPECT_EQ(run().D_san, 24);
    EXPECT_EQ(DataManager::GetGemNum(), 30);
}

TEST_F(SanityTrades, RescueAHeroThreeTimesADay) {
    run().D_san = 0;
    GameManager::canMove() = false;
    HoldGems(19);
    EXPECT_FALSE(GameManager::BuySanityRescue());
    EXPECT_FALSE(GameManager::canMove());

    HoldGems(100);
    // Each rescue takes 20 gems and gives 5 sanity. The fourth is refused by the count, since 40
    // gems are left.
    for (int bought = 0; bought < 3; ++bought) EXPECT_TRUE(GameManager::BuySanityRescue());
    EXPECT_FALSE(GameManager::BuySanityRescue());
    EXPECT_EQ(run().D_san, 15);
    EXPECT_EQ(DataManager::GetGemNum(), 40);
    EXPECT_TRUE(GameManager::canMove());
}

TEST_F(Duel, TakesADieAndNeverTheLastSanityAndIsLostOnATie) {
    // Empty means that the duel never reported an outcome, which a plain bool could not tell from
    // a loss.
    std::optional<bool> won;
    const auto duel = [&] { return GameManager::DuelForAnotherTry([&](bool outcome) { won = outcome; }); };
    run().D_san = 6;
    EXPECT_FALSE(duel());
    Carry(kDieItem, 1);
    run().D_san = 5;
    EXPECT_FALSE(duel());
    EXPECT_EQ(won, std::nullopt);

    // The duel costs 5 sanity and must leave some over, so 6 is the least that will do.
    run().D_san = 6;
    FixLuck(0.5);
    EXPECT_TRUE(duel());
    EXPECT_EQ(won, false);
    EXPECT_EQ(run().D_san, 1);
    EXPECT_EQ(Carried(kDieItem), 0);
}

}  // namespace
