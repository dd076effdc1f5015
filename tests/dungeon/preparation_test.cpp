/*
 * Covers what a player does before entering a dream: opening dreams on the map, choosing a start
 * floor, looking at drops, sweeping, claiming rewards and packing supplies. The fixture replaces
 * the dream and reward tables with tiny ones, starts the game on them and chooses the first dream.
 * The tests then write progress or stock straight into the player data and check what the
 * preparation rules make of it.
 */
#include <gmock/gmock.h>

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/entering.h"
#include "dungeon/preparation/coin_targets.h"
#include "dungeon/preparation/dream_choice.h"
#include "dungeon/preparation/supplies.h"
#include "items/inventory.h"
#include "support/home_rules.h"

using namespace DungeonManager;
using namespace GameManager;
using testing::ElementsAre;

namespace {

// The tables go in before Start, and the dream is chosen after it, so the game begins with these
// rows. Both dreams share the reward row Loot.
class Preparation : public HomeRules {
protected:
    Preparation() {
        Rows("Dungeon",
             "Dungeon_0,,1;0,20,Loot,10,0,1,0,0,0,0,0,,Mon_0,0,Mon_0\n"
             "Dungeon_1,,1;0,20,Loot,7,0,1,0,0,0,0,0,,Mon_0,0,Mon_0");
        Rows("Reward",
             "Loot,50-1<Item:Item_SP_0*1/1,,,,9-1<Item:Item_SP_0*2/2,1-1<Item:Item_SP_1*5/10,,,Item:Item_SP_0*1");
        Start();
        ChooseDream("Dungeon_0");
    }

    // Puts a stack directly into the home inventory, with its type given by the caller.
    static void Stock(const std::string& id, double count, ItemType type) {
        DataManager::data().ItemInventory.push_back(New<Item>(id, count, type, 1));
    }
};

TEST_F(Preparation, TheMapOpensDreamByDream) {
    EXPECT_FALSE(IsDreamOpen(1));
    EXPECT_EQ(FrontierDream(), 0);
    // The first clear of a dream opens the one after it, and the frontier moves along with it.
    DataManager::GetDream("Dungeon_0").firstPass = true;
    EXPECT_TRUE(IsDreamOpen(1));
    EXPECT_EQ(FrontierDream(), 1);

    // Once the last dream is open, it stays the frontier, cleared or not.
    for (const int cleared : {kMapDreams - 1, kMapDreams}) {
        for (int number = 0; number < cleared; ++number) DataManager::GetDream(DreamId(number)).firstPass = true;
        EXPECT_EQ(FrontierDream(), kMapDreams - 1) << cleared;
    }
}

TEST_F(Preparation, ProgressRoundsHalvesToEven) {
    DataManager::GetDream("Dungeon_0").lvlRecord = 5;
    DataManager::GetDream("Dungeon_1").lvlRecord = 1;
    EXPECT_EQ(DreamProgress("Dungeon_0"), 45);
    // 12.5 gives 12 when a half goes to the even neighbour; rounding halves up would give 13.
    EXPECT_EQ(DreamProgress("Dungeon_1"), 12);
}

TEST_F(Preparation, TheStartFloorStaysAmongTheClearedOnes) {
    EXPECT_FALSE(LowerStartFloor());
    EXPECT_FALSE(RaiseStartFloor());
    DataManager::GetDream("Dungeon_0").lvlRecord = 3;
    // Raising stops by returning false at the highest cleared floor, which is what ends this loop.
    while (RaiseStartFloor()) {
    }
    EXPECT_EQ(GameManager::data().dreamlvl, 3);
    // Starting on floor 3 costs 12, which is 2 more than the 10 from the first floor.
    EXPECT_EQ(DataManager::EnterDungeonEnergyCost(), 12);
    // A dream's own price is from its first floor, whichever dream and floor are chosen.
    EXPECT_EQ(DataManager::EnterDungeonEnergyCost("Dungeon_0"), 10);
    EXPECT_EQ(DataManager::EnterDungeonEnergyCost("Dungeon_1"), 7);
}

TEST_F(Preparation, TheDropListSkipsEmptyCellsAndRepeats) {
    // The reward row names the gem item several times, with empty cells between. It is listed
    // once, and the order follows first appearance.
    EXPECT_THAT(GetPossibleDrops("Dungeon_0").items, ElementsAre(kGemId, kCoinId));
}

TEST_F(Preparation, ASweepNeedsItsEnergy) {
    // A sweep costs 15, one and a half times the entry price of 10. One point short, nothing is
    // taken.
    DataManager::data().energy = 14;
    PayForInstantClear();
    EXPECT_EQ(DataManager::data().energy, 14);
    DataManager::data().energy = 15;
    PayForInstantClear();
    EXPECT_EQ(DataManager::data().energy, 0);
}

TEST_F(Preparation, APassRewardIgnoresItsGroupsChance) {
    const double before = Held(kCoinId);
    ClaimPassReward(Dream("Dungeon_0"), 0);
    // Luck is left free, so the coins have to arrive whatever is drawn, and only the amount may
    // vary between 5 and 10.
    EXPECT_THAT(Held(kCoinId) - before, testing::AllOf(testing::Ge(5), testing::Le(10)));
}

TEST_F(Preparation, EachCoinTargetGrowsFromTheLastUntilTheChainEnds) {
    const std::string id = "Dungeon_0";
    const double gems = Held(kGemId);
    EXPECT_EQ(DataManager::GetCoinTarget(id).target, 710);
    DataManager::ClaimCoinTarget(id);
    // No haul has reached 710 yet, so the claim pays nothing.
    EXPECT_EQ(Held(kGemId), gems);

    // The huge record meets every later target, which leaves the end of the chain as the only
    // thing that can stop the claims.
    DataManager::Zr_SaveValue_InOtherKeyValueSavePairs("best_coin" + id, "1e30");
    DataManager::ClaimCoinTarget(id);
    EXPECT_NEAR(DataManager::GetCoinTarget(id).target, DataManager::CalculateNextBestBaseOnCurrent(710, id, 1), 0.5);

    for (int claim = 0; claim < 40; ++claim) DataManager::ClaimCoinTarget(id);
    // The claim above paid the first 50 gems and the loop pays 25 more times. Its remaining 15
    // claims give nothing, as the chain has ended.
    EXPECT_EQ(Held(kGemId) - gems, 26 * 50);
}

TEST_F(Preparation, SuppliesLeaveTheBagAndComeBackWhenReplaced) {
    Stock("Potion", 5, ItemType::InBattle);
    Stock("Scroll", 1, ItemType::Scroll);
    OrvulanManager::data().Level = 4;
    // Five potions are in stock, but no more than three may be packed at this level.
    EXPECT_EQ(MostToBring(*GetBringableItems().front()), 3);

    ToggleItemBring(Item("Potion", 3, ItemType::InBattle, 1), 0);
    EXPECT_TRUE(IsItemBrought("Potion"));
    EXPECT_EQ(Held("Potion"), 2);

    // The scroll takes the slot of the potions, so the three packed ones return to the two left at
    // home. The only scroll has now left the inventory, and the potions alone can still be
    // brought.
    ToggleItemBring(Item("Scroll", 1, ItemType::Scroll, 1), 0);
    EXPECT_EQ(Held("Potion"), 5);
    EXPECT_EQ(GetBringableItems().size(), 1u);
}

}  // namespace
