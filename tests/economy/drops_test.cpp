/*
 * Checks how the reward table turns into items and equipment. A test writes a table row, calls
 * Start to load it, and then rolls. A group reads as chance, number of picks and a list of
 * entries, and groups are joined by a closing angle bracket.
 */
#include "economy/drops.h"

#include <map>

#include "dungeon/run.h"
#include "engine/base/random.h"
#include "items/inventory.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using testing::HasSubstr;

namespace {

class Drops : public HomeRules {
protected:
    // Fills the first drop column of row R and leaves the others empty. It has to run before Roll,
    // which looks that row up.
    void ChestsDrop(const std::string& drops) {
        Rows("Reward", "R," + drops + ",,,,,,,,");
        Start();
    }

    static Goods Roll(DropSource source = DropSource::Chest) {
        Goods goods;
        RewardManager::DropItems("R", source, goods.items, goods.equips);
        return goods;
    }
};

TEST_F(Drops, FrequenciesMatchTheTableAndOneRollServesAllGroups) {
    // The first group always pays 10 to 12. The second takes two of three entries at 30 in 100, so
    // Wool is expected 12000 * 0.3 * 2 / 3 = 2400 times.
    ChestsDrop("100-1<Item:Item_SP_1*10/12>30-2<Item:Wool*1/1;Item:Silk*1/1;Dust:none>5-1<Equip:Sword*1>");
    constexpr int kRolls = 12000;
    std::map<std::string, int> seen;
    std::map<double, int> purses;
    for (int i = 0; i < kRolls; ++i) {
        const Goods goods = Roll();
        ++purses[goods.items.at(0)->num];
        for (const Ref<Item>& item : goods.items) ++seen[item->id];
        seen["Sword"] += static_cast<int>(goods.equips.size());
        // Picks within a group do not repeat.
        ASSERT_TRUE(goods.items.size() < 3 || goods.items[1]->id != goods.items[2]->id);
        // One roll serves all groups, so a roll low enough for 5 is also low enough for 30. As one
        // of the three entries is empty, two picks still give at least one item.
        ASSERT_TRUE(goods.equips.empty() || goods.items.size() > 1);
    }
    EXPECT_NEAR(seen["Wool"], kRolls * 0.3 * 2 / 3, 150);
    EXPECT_NEAR(seen["Silk"], kRolls * 0.3 * 2 / 3, 150);
    EXPECT_NEAR(seen["Sword"], kRolls * 0.05, 80);
    ASSERT_EQ(purses.size(), 3u);
    EXPECT_NEAR(purses[12], kRolls / 3.0, 170);
}

TEST_F(Drops, ARollEqualToTheChanceDoesNotFire) {
    ChestsDrop("50-1<Item:Wool*1/1>51-1<Item:Silk*1/1");
    // Every draw is now 0.5, which is a roll of 50: the chance of 50 fails and 51 passes.
    Random::Script([] { return 0.5; });
    const Goods goods = Roll();
    ASSERT_EQ(goods.items.size(), 1u);
    EXPECT_EQ(goods.items[0]->id, "Silk");
}

TEST_F(Drops, EachSourceHasItsColumnAndOnlySomeGiveRunOnlyItems) {
    std::string row = "R,";
    // Column n drops exactly n bombs, so the count tells which column was read.
    for (const char count : std::string("12345678")) row += std::string("100-1<Item:Bomb*") + count + "/" + count + ",";
    Rows("Reward", row);
    Start();
    using enum DropSource;
    int count = 0;
    // The sources stand in the order of their columns, and the count is raised in the first check,
    // before the second uses it.
    for (const DropSource source : {Chest, CursedChest, MatBox, Monster, Boss, Sweep, Elite, Wave}) {
        const Ref<Item> bombs = Roll(source).items.at(0);
        EXPECT_EQ(bombs->num, ++count);
        EXPECT_EQ(bombs->temp, count == 1 || count == 2 || count == 4) << count;
    }
    Goods nothing;
    RewardManager::DropItems("R", RoomType::BuffRoom, nothing.items, nothing.equips);
    EXPECT_TRUE(nothing.items.empty());
}

TEST_F(Drops, TheLuckyDishDoublesCoinsAndIdsLikeThem) {
    ChestsDrop("100-1<Item:Item_SP_15*10/10>100-1<Item:Wool*10/10");
    // Rolled without the dish first, to show that 10 is the plain amount.
    EXPECT_EQ(Roll().items.at(0)->num, 10);
    DungeonManager::data().D_items.push_back(MakeItem("Item_DU_28", 1));
    const Goods goods = Roll();
    EXPECT_EQ(goods.items.at(0)->num, 20);
    EXPECT_EQ(goods.items.at(1)->num, 10);
}

TEST_F(Drops, FaultsOfTheTableAreLoggedAndSkipped) {
    // The group asks for three picks but has two entries, which is logged on loading. The unknown
    // equipment is logged later, when it is rolled.
    ChestsDrop("100-3<Item:Wool*1/1;Equip:Spoon");
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("more entries"));
    Goods goods = Roll();
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("Spoon"));
    // An unknown row adds nothing and leaves the goods already there alone.
    RewardManager::DropItems("Lost", DropSource::Chest, goods.items, goods.equips);
    EXPECT_THAT(TakeLoggedErrors(), HasSubstr("Lost"));
    EXPECT_EQ(goods.items.size(), 1u);
    EXPECT_TRUE(goods.equips.empty());
}

TEST_F(Drops, AFirstClearPaysTheLowEndOfARangeAndOnePiece) {
    // The eight drop columns stay empty; the first-clear reward is the ninth. Its range pays 50,
    // and Sword*4 still gives one piece.
    Rows("Reward", "R,,,,,,,,,Item:Item_SP_0*50/80;Equip:Sword*4");
    Start();
    const Ref<DeliveryPackage> package = RewardManager::GetFirstPassReward("R");
    EXPECT_EQ(package->items.at(0)->num, 50);
    EXPECT_EQ(package->equips.size(), 1u);
    // An unknown row gives an empty package rather than null.
    EXPECT_TRUE(RewardManager::GetFirstPassReward("Lost")->IsEmpty());
}

}  // namespace
