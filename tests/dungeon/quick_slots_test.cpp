/*
 * Checks which items of the run's bag reach the two quick slots and how item ids are sorted by
 * their numbers. The fixture swaps in a small item table and fills the bag from it, so the bag
 * order is known. Slots are filled either automatically by FillFromBag or by the player through
 * Toggle, and the two ways accept different items.
 */
#include "dungeon/quick_slots.h"

#include <gtest/gtest.h>

#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/assets/assets.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace {

using Ids = std::vector<std::string>;

// Comparing ids instead of stacks checks choice and order together and gives readable failures.
Ids IdsOf(const std::vector<Ref<Item>>& stacks) {
    Ids ids;
    for (const Ref<Item>& stack : stacks) ids.push_back(stack->id);
    return ids;
}

Ids InSlots() { return IdsOf(DungeonManager::data().D_quickUseItem); }

class QuickSlotsTest : public testing::Test {
protected:
    void SetUp() override {
        // The table must be replaced before Init reads it, and the items can be added only after
        // that. Apple differs from Tea in nothing but name and type, and Map is the one item that
        // does not work in battle.
        Assets::Override("CSV/Item",
                         "id,name,type,rarity,effect_key,description,on_map,in_battle,targets,sell_price\n"
                         "Apple,a,2,1,e,d,1,1,0,1\n"
                         "Map,m,1,1,e,d,1,0,0,1\n"
                         "Bomb,b,1,1,e,d,0,1,3,1\n"
                         "Milk,m,1,1,e,d,1,1,0/1,1\n"
                         "Tea,t,1,1,e,d,1,1,0,1\n");
        ItemManager::Init();
        for (const char* id : {"Apple", "Map", "Bomb", "Milk", "Tea"}) DungeonManager::AddItem(ItemOf(id, 1));
    }
};

TEST_F(QuickSlotsTest, FillWithBattleItemsInBagOrderAndAgainWhenOneIsUsedUp) {
    QuickSlots::FillFromBag();
    // Apple comes first in the bag and works in battle, yet its type keeps it out of the automatic
    // choice.
    EXPECT_EQ(InSlots(), (Ids{"Bomb", "Milk"}));

    DungeonManager::RemoveItem(ItemOf("Bomb", 1));
    // Removing the item from the bag does not by itself clear its slot. The used-up one is dropped
    // first, Milk moves to the front, and Tea finds room behind it.
    QuickSlots::DropUsedUp();
    QuickSlots::FillFromBag();
    EXPECT_EQ(InSlots(), (Ids{"Milk", "Tea"}));
}

TEST_F(QuickSlotsTest, ThePlayerPicksAtMostTwoOfAllThatWorksInAFight) {
    const std::vector<Ref<Item>> candidates = QuickSlots::Candidates();
    ASSERT_EQ(IdsOf(candidates), (Ids{"Apple", "Bomb", "Milk", "Tea"}));
    // Once two are chosen, further picks are ignored and do not push out earlier ones. Toggling a
    // chosen item again takes it out.
    for (const Ref<Item>& stack : candidates) QuickSlots::Toggle(stack);
    EXPECT_EQ(InSlots(), (Ids{"Apple", "Bomb"}));

    QuickSlots::Toggle(candidates[0]);
    EXPECT_EQ(InSlots(), Ids{"Bomb"});
}

TEST(DungeonItems, SanityItemsAndDishesAreToldByTheirNumber) {
    // 7 and 13 are the ends of the accepted range, and 6 and 14 lie just outside it. The other
    // refused ids have the right number with a wrong second part, or no number at all.
    for (const char* id : {"Item_DU_7", "Item_DU_13"}) EXPECT_TRUE(DungeonManager::checkIfUseDirectly(id)) << id;
    for (const char* id : {"Item_DU_6", "Item_DU_14", "Item_du_7", "Item_DUX_7", "Item_DU", "Item_DU_x"}) {
        EXPECT_FALSE(DungeonManager::checkIfUseDirectly(id)) << id;
    }

    // Dishes only need "DU" somewhere in the second part.
    for (const char* id : {"Item_DU_13", "Item_DU_14", "Item_BA_20", "Item_xDUx_20", "Item_DU_33", "Item_DU_34"}) {
        DungeonManager::data().D_items.push_back(New<Item>(id, 1, ItemType::InDungeon, 1));
    }
    // The numbers run from 14 to 33, both included. Item_BA_20 has a fitting number but no DU, so
    // it is left out.
    EXPECT_EQ(IdsOf(DungeonManager::GetPassiveItems()), (Ids{"Item_DU_14", "Item_xDUx_20", "Item_DU_33"}));
}

}  // namespace
