/*
 * Checks the coins that pass through the home bag, for slots bought and for items sold.
 */
#include "items/home_bag.h"

#include "core/player_data.h"
#include "items/inventory.h"
#include "support/home_rules.h"

namespace {

class HomeBagRules : public HomeRules {
protected:
    HomeBagRules() { Start(); }
};

TEST_F(HomeBagRules, SlotsGrowDearerAndAreSavedWithTheirPrice) {
    EXPECT_EQ(HomeBag::SlotPrice(63), 5100);
    EXPECT_EQ(HomeBag::SlotPrice(64), 5400);
    // Brings the purse to 5099, one short of the price. The refusal must take nothing, or the
    // single coin added next would not be enough.
    Give(kCoinId, 5099 - Held(kCoinId));
    EXPECT_FALSE(HomeBag::BuySlots(DataManager::data().itemStorage));
    Give(kCoinId, 1);
    EXPECT_TRUE(HomeBag::BuySlots(DataManager::data().itemStorage));

    // Starts again from the save, which must hold both the new slot and the spent coins.
    Start();
    EXPECT_EQ(DataManager::data().itemStorage, 64);
    EXPECT_EQ(Held(kCoinId), 0);
}

TEST_F(HomeBagRules, SalesPayForEveryUnitTaken) {
    Give("Bomb", 7);
    Give("Silk", 3);
    const double coins = Held(kCoinId);
    // Sells the full count of the item passed, here 4 of the 7 bombs.
    HomeBag::SellOneItem(ItemOf("Bomb", 4));
    HomeBag::Discard({.deleteItems = {DataManager::GetItem("Silk")}, .deleteEquips = {}});
    EXPECT_EQ(Held("Bomb"), 3);
    EXPECT_EQ(Held("Silk"), 0);
    EXPECT_EQ(Held(kCoinId), coins + 4 * 20 + 3 * 9);
}

}  // namespace
