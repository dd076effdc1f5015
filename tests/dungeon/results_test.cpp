/*
 * Follows a finished run from its end to the home inventory. EndRun settles the outcome,
 * ShowResultPanel presents it, and one of several confirmations pays it out: plain, doubled for
 * gems, with a video, or keeping everything after a loss. The tests repeat confirmations on
 * purpose, since loot must arrive once however often a button is pressed or the game restarts.
 * Expected sums start from the same prepared run of 100 coins and three swords.
 */
#include "dungeon/results.h"

#include "in_a_run.h"

namespace {

using namespace GameManager;
using testing::Contains;
using testing::ElementsAre;

class Results : public InARun {
protected:
    // The two steps belong together and in this order; the panel shows what the end of the run has
    // worked out.
    static void End(bool won) {
        EndRun(won);
        ShowResultPanel();
    }

    /// On the last floor with 100 coins, a found sword in the bag, another in hand, and the home sword taken off.
    void EnterWithLoot() {
        // The home sword is worn before entering, then moved to the bag while a found one takes
        // its place. This shows whether a result goes by where a sword lies or by where it came
        // from.
        DataManager::CurHero().equipOnBody[0] = home_sword;
        Enter("Dungeon_0", 3);
        run().D_coins = 100;
        run().D_san = 23.7;
        run().D_equips = {FoundSword(), home_sword};
        run().D_equipOnBody[0] = FoundSword();
        Carry("Item_MAT_1", 4);
    }

    const Ref<Equipment> home_sword = New<Equipment>("Heirloom");
};

TEST_F(Results, AWinMultipliesTheCoinsAndPaysTheFirstClearOnce) {
    for (int win = 1; win <= 2; ++win) {
        EnterWithLoot();
        End(true);
        EXPECT_EQ(seen->bonus.factor, 5);
        ConfirmResult();
        ConfirmResult();
        // Each win turns 100 coins into 500, but the 25 gems belong to the first clear and do not
        // grow with the second. The repeated confirmation adds nothing to either.
        EXPECT_EQ(DataManager::GetCoinNum(), 500 * win);
        EXPECT_EQ(DataManager::GetGemNum(), 25);
        EXPECT_EQ(DataManager::CurHero().EXP, 10 * win);
    }
    EXPECT_THAT(DataManager::data().equipInventory, Contains(home_sword));
    EXPECT_EQ(DataManager::CurHero().equipOnBody[0]->ID, "Sword");
    // A sword that comes home loses its mark, so in the next run it counts as brought from home.
    EXPECT_FALSE(DataManager::CurHero().equipOnBody[0]->MadeInDun);
    EXPECT_EQ(DataManager::GetDream("Dungeon_0").lvlRecord, 3);
}

TEST_F(Results, ALossBringsHomeOnlyFoundEquipment) {
    EnterWithLoot();
    End(false);
    ConfirmResult();
    EXPECT_EQ(DataManager::GetCoinNum(), 100);
    // Both found swords arrive, the one in hand included. The home sword is back on the hero
    // instead of in the inventory, and the coins are not multiplied.
    EXPECT_EQ(DataManager::data().equipInventory.size(), 2);
    EXPECT_THAT(DataManager::data().equipInventory, testing::Not(Contains(home_sword)));
    EXPECT_EQ(DataManager::CurHero().equipOnBody[0], home_sword);
    EXPECT_FALSE(DataManager::GetDream("Dungeon_0").firstPass);
}

TEST_F(Results, KeepingEverythingCostsGemsAndPaysOnce) {
    EnterWithLoot();
    End(false);
    KeepAllItems();
    EXPECT_THAT(seen->toasts, Contains(Language::Get("no_gem")));
    EXPECT_EQ(AtHome("Item_MAT_1"), 0);

    DataManager::AddItem(ItemOf("Item_SP_0", 40));
    KeepAllItems();
    KeepAllItems();
    EXPECT_EQ(AtHome("Item_MAT_1"), 4);
    // Of 40 gems exactly 20 are left, so keeping everything cost 20 and the second press was free.
    EXPECT_TRUE(DataManager::SpendGem(20));
    EXPECT_FALSE(DataManager::SpendGem(1));
}

TEST_F(Results, SuppliesGoBackToTheirSlotsAndRunItemsStayBehind) {
    game().supplyItemList = {MakeItem("Item_BA_27", 5), MakeItem("Item_BA_28", 5), MakeItem("Item_DU_7", 1),
                             MakeItem("Item_DU_14", 1)};
    Enter();
    DungeonManager::RemoveItem(ItemOf("Item_BA_27", 3));
    DungeonManager::RemoveItem(ItemOf("Item_DU_7", 1));
    // The carried Item_BA_28 now number 7: five refill the slot and the extra two become loot.
    for (const char* id : {"Item_BA_28", "Item_DU_13", "Item_SP_87", "Item_SP_88"}) Carry(id, 2);
    End(false);

    std::vector<double> slots;
    for (const Ref<Item>& supply : game().supplyItemList) slots.push_back(CountOf(supply));
    // Two of the first supply are left after three were used. The third was used up, and
    // Item_DU_14 does not return although it was not removed.
    EXPECT_THAT(slots, ElementsAre(2, 5, 0, 0));
    std::vector<std::string> loot;
    for (const Ref<Item>& item : RunResult().bringBackItems) loot.push_back(item->id);
    EXPECT_THAT(loot, ElementsAre("Item_BA_28", "Item_DU_13", "Item_SP_87"));
    EXPECT_EQ(RunResult().bringBackItems[0]->num, 2);
}

TEST_F(Results, GemsDoubleAllButTheRareSpecialItems) {
    EnterWithLoot();
    Carry("Item_SP_62", 1);
    Carry("Item_SP_70", 1);
    End(true);
    // The price is 60 gems. With 59 the confirmation does nothing and the result stays open for
    // another try.
    DataManager::AddGem(59);
    ConfirmResultDoubled();
    EXPECT_EQ(DataManager::GetCoinNum(), 0);

    DataManager::AddGem(1);
    ConfirmResultDoubled();
    EXPECT_EQ(DataManager::GetCoinNum(), 1000);
    // The 60 gems are spent, and the first clear's 25 come doubled.
    EXPECT_EQ(DataManager::GetGemNum(), 50);
    EXPECT_EQ(AtHome("Item_SP_62"), 2);
    EXPECT_EQ(AtHome("Item_SP_70"), 1);
    EXPECT_EQ(DataManager::data().equipInventory.size(), 4);
}

TEST_F(Results, AVideoAddsTheCoinsAgainAndCatFoodIsOfferedToTheCat) {
    EnterWithLoot();
    Carry("CatFood_0", 1);
    End(false);
    ConfirmResultWithVideo();
    PassTime(1);
    // The 100 coins of the lost run are paid, and the video adds them once more after some time
    // has passed.
    EXPECT_EQ(DataManager::GetCoinNum(), 200);

    ::Run(seen->on_claimed);
    ::Run(seen->on_claimed);
    // The claim's action was run twice, yet the question about the cat and the home page appear
    // once each.
    EXPECT_THAT(seen->shown, ElementsAre(Language::Get("info_77"), "home"));
}

/// The parameter is the number of steps of the ending that happen before the game is killed.
class KilledDuringResults : public Results, public testing::WithParamInterface<int> {};

TEST_P(KilledDuringResults, TheLootArrivesExactlyOnce) {
    EnterWithLoot();
    // The steps are kept as a list so that the parameter can cut the ending short after any of
    // them. EndRun is wrapped because it takes an argument.
    const Action steps[] = {[] { EndRun(true); }, ShowResultPanel, ConfirmResult};
    for (int step = 0; step < GetParam(); ++step) steps[step]();

    // The first start has to deliver whatever was still owed, and the second must find nothing
    // left to pay. The totals are therefore the same wherever the ending was cut off.
    for (int start = 0; start < 2; ++start) {
        RestartWithSmallDreams();
        ClaimInterruptedRun();
        EXPECT_EQ(DataManager::data().inDungeon, 0);
        EXPECT_EQ(DataManager::GetCoinNum(), 500);
        EXPECT_EQ(DataManager::GetGemNum(), 25);
        EXPECT_EQ(AtHome("Item_MAT_1"), 4);
        EXPECT_EQ(DataManager::data().equipInventory.size(), 2);
        EXPECT_EQ(DataManager::CurHero().EXP, 10);
        EXPECT_TRUE(DataManager::GetDream("Dungeon_0").firstPass);
    }
}

// The values may not exceed the number of steps in the test, since they bound its index into the
// list. With 3 the result was already confirmed, and the restarts must add nothing.
INSTANTIATE_TEST_SUITE_P(OnEachPage, KilledDuringResults, testing::Values(1, 2, 3));

}  // namespace
