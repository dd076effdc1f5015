/*
 * Checks what the inventory accepts, counts and refuses. Stacks and equipment go in through the
 * DataManager calls, and the tests then read the bag, the currencies and the parcels in
 * packageList. A claim returns false when part of it found no room, and that part must turn up
 * together in one parcel.
 */
#include "items/inventory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/player_data.h"
#include "support/rules.h"

namespace {

using namespace DataManager;

Ref<Item> Potion(const std::string& id, double count) { return New<Item>(id, count, ItemType::InBattle, 1); }

TEST(Inventory, CurrenciesRoundDownAndRefuseWhatIsNotHeld) {
    AddCoin(97);
    AddCoin(2.7);
    EXPECT_FALSE(SpendCoin(100));
    // Fractions are dropped on both sides: 97 + 2 makes 99 coins, and a price of 99.9 counts as
    // 99, which leaves no stack behind.
    EXPECT_TRUE(SpendCoin(99.9));
    EXPECT_FALSE(IfHaveItem(kCoinId));

    AddGem(100);
    EXPECT_FALSE(SpendGem(500));
    EXPECT_TRUE(SpendGem(40));
    // Containing means holding more than the amount asked for: of 100 - 40 = 60 gems, 59 passes
    // and 60 does not.
    EXPECT_TRUE(CheakContainItem(kGemId, 59));
    EXPECT_FALSE(CheakContainItem(kGemId, 60));
    RemoveItem(*GetItem(kGemId));
    EXPECT_EQ(GetGemNum(), 0);
}

TEST(Inventory, SoulExperienceGoesToTheHeroUpToTheCap) {
    Told();
    AddItem(ItemOf(kSoulExpId, 30));
    EXPECT_EQ(CurHero().EXP, 30);
    EXPECT_TRUE(Told().toasts.empty());
    AddItem(ItemOf(kSoulExpId, 30));
    EXPECT_EQ(CurHero().EXP, 50);
    EXPECT_EQ(Told().toasts.size(), 1);
    EXPECT_FALSE(IfHaveItem(kSoulExpId));
}

TEST(Inventory, EquipmentThatDoesNotFitIsMailed) {
    for (int i = 0; i < 59; ++i) data().equipInventory.push_back(New<Equipment>("old"));
    const std::vector reward = {New<Equipment>("a"), New<Equipment>("b"), New<Equipment>("c")};
    EXPECT_FALSE(ClaimListOfThings({}, reward));
    EXPECT_EQ(data().equipInventory.size(), 60);
    EXPECT_EQ(data().equipInventory.back(), reward[0]);
    ASSERT_EQ(data().packageList.size(), 1);
    EXPECT_THAT(data().packageList[0]->equips, testing::ElementsAre(reward[1], reward[2]));
}

TEST(Inventory, AFullBagStillTakesHeldAndSpecialItems) {
    data().itemStorage = 1;
    EXPECT_TRUE(ClaimListOfThings({Potion("held", 2)}, {}));
    const Ref<Item> fresh = Potion("new", 1);
    // The only slot is taken by "held", so that stack grows to 2 + 3 = 5, coins need no slot, and
    // just the new potion is mailed.
    EXPECT_FALSE(ClaimListOfThings({fresh, Potion("held", 3), MakeItem(kCoinId, 9)}, {}));
    EXPECT_EQ(GetItem("held")->num, 5);
    EXPECT_EQ(GetCoinNum(), 9);
    ASSERT_EQ(data().packageList.size(), 1);
    EXPECT_THAT(data().packageList[0]->items, testing::ElementsAre(fresh));
}

}  // namespace
