/*
 * Checks where the goods of a run come from and where they end up: rolled room rewards, the bag
 * that takes or sells them, and the market. GetTreature builds a package, and its second argument
 * decides whether the contents go straight to the run. OfferLoot and CollectLoot are the two-step
 * way into the bag. Market tests draw offers and buy from them, with money kept at home and the
 * goods landing in the run.
 */
#include "dungeon/loot.h"

#include <set>

#include "core/red_dots.h"
#include "dungeon/market.h"
#include "in_a_run.h"

namespace {

using namespace GameManager;
using testing::ElementsAre;
using Currency = MarketOffer::Currency;
using Loot = InARun;

TEST_F(Loot, CoinsGrowWithDreamAndFloorAndMergeWithTheDrops) {
    Enter("Dungeon_9", 3);
    FixLuck(0);
    EXPECT_EQ(GetTreature(RoomType::MonsterRoom)->items.front()->num, 180);
    FixLuck(1);
    const Ref<DeliveryPackage> chest = GetTreature(RoomType::TreatureRoom);
    ASSERT_EQ(chest->items.size(), 1);
    // The chest's own 1000 coins and the rolled 720 make a single stack, so the package holds one
    // entry.
    EXPECT_EQ(chest->items.front()->num, 720 + 1000);
    // Without the second argument the package is merely returned, and the purse stays empty.
    EXPECT_EQ(run().D_coins, 0);
}

TEST_F(Loot, RolledInOneMomentIsSpreadOverItsWholeRange) {
    // No time passes here, so coins rolled by a generator restarted from the clock would come out alike.
    std::set<double> amounts;
    double sum = 0;
    constexpr int kFights = 400;
    for (int i = 0; i < kFights; ++i) {
        const double coins = GetTreature(RoomType::MonsterRoom)->items.front()->num;
        amounts.insert(coins);
        sum += coins;
    }
    // 6 to 24 coins on the first floor of the first dream.
    EXPECT_GE(amounts.size(), 15);
    EXPECT_NEAR(sum / kFights, 14.5, 1);
}

TEST_F(Loot, LuckAddsCoinsThatReachThePurse) {
    run().D_LUC = 600;
    FixLuck(0);
    GetTreature(RoomType::WaveRoom, true);
    // The lowest roll is 6, and a luck of 600 adds four times as much, which makes 30.
    EXPECT_EQ(run().D_coins, 6 + 4 * 6);
    EXPECT_EQ(Carried("Item_MAT_2"), 7);
}

TEST_F(Loot, OfACursedChestIsADreamItemInPlaceOfDrops) {
    EXPECT_EQ(GetTreature(RoomType::EvilTreatureRoom)->items.size(), 1);
    // The dream item joins the run at once, although the package itself is only returned here.
    EXPECT_TRUE(DungeonManager::IfHaveDreamItem("DItem_0"));
}

TEST_F(Loot, HoldsTheMissionItemOnlyForTheLastBossOfTheMissionsDream) {
    game().curMission = New<Quest>("Mission_0");
    const auto drops_it = [](const char* dream_id, int floor) {
        // A new run is entered for each question, so an item dropped in the run before cannot
        // answer for this one.
        Enter(dream_id, floor);
        GetTreature(RoomType::BossRoom, true);
        return DungeonManager::IfHaveItem("Item_SP_70");
    };
    EXPECT_TRUE(drops_it("Dungeon_0", 3));
    EXPECT_FALSE(drops_it("Dungeon_0", 2));
    EXPECT_FALSE(drops_it("Dungeon_24", 1));
}

TEST_F(Loot, GoesIntoTheBagWholeOrIsSold) {
    const auto loot = New<DeliveryPackage>();
    loot->items = {MakeItem("Item_BA_28", 1), MakeItem("Item_MAT_1", 2), MakeItem("Item_MAT_1", 3)};
    loot->equips = {New<Equipment>("Sword")};
    Carry("Item_BA_28", 1);

    // One place is already taken by the carried potion. With three places the new potion joins its
    // stack, while both lots of material and the sword are sold for 600. With four places
    // everything is kept.
    DataManager::data().dunBagStorage = 3;
    OfferLoot(loot);
    CollectLoot();
    // The second collection finds nothing waiting; otherwise the potion and the coins would be
    // counted twice.
    CollectLoot();
    EXPECT_EQ(run().D_coins, 600);
    EXPECT_EQ(Carried("Item_BA_28"), 2);
    EXPECT_EQ(DungeonManager::GetNumOfAllItems(), 1);
    // A potion joining its old stack does not light the dot; the material and sword taken in later
    // do.
    EXPECT_FALSE(RedDotManager::IsLit("Bag"));

    DataManager::data().dunBagStorage = 4;
    OfferLoot(loot);
    CollectLoot();
    EXPECT_EQ(Carried("Item_MAT_1"), 5);
    ASSERT_EQ(run().D_equips.size(), 1);
    EXPECT_TRUE(run().D_equips[0]->MadeInDun);
    EXPECT_TRUE(RedDotManager::IsLit("Bag"));
}

// Adds one helper to the run fixture. It leaves luck at its highest, so whatever is drawn later in
// the same test takes the highest roll too.
class Market : public InARun {
protected:
    /// The row's offer as drawn with the highest rolls, which never switch it to gems.
    static Ref<MarketOffer> Offer(const std::string& row_id) {
        FixLuck(1);
        return FindIn(DungeonMarket::DrawOffers(9), [&](const MarketOffer& offer) { return offer.row_id == row_id; });
    }
};

TEST_F(Market, OffersEachOpenRowOnceAtTheAreasPrices) {
    DataManager::data().unlockArea = {4};
    constexpr int kPages = 2000;
    int in_gems = 0;
    for (int page = 0; page < kPages; ++page) {
        // A multiset keeps repeats, so a row offered twice would fail the comparison, and its
        // sorted order makes the order of drawing irrelevant.
        std::multiset<std::string> rows;
        for (const Ref<MarketOffer>& offer : DungeonMarket::DrawOffers(9)) {
            rows.insert(offer->row_id);
            if (offer->currency == Currency::Gems) {
                ASSERT_TRUE(offer->price >= 5 && offer->price <= 29) << offer->price;
                // Milk appears once on a page, so adding the comparison result counts the pages on
                // which it costs gems. Over 2000 pages that should be close to 39 in 99.
                in_gems += offer->row_id == "Milk";
            } else if (offer->row_id != "Die") {
                ASSERT_TRUE(offer->price >= 1100 && offer->price <= 1400) << offer->price;
            }
        }
        ASSERT_THAT(rows, ElementsAre("Die", "Milk", "Sword"));
    }
    EXPECT_NEAR(1.0 * in_gems / kPages, 39.0 / 99, 0.04);
}

TEST_F(Market, SellsWhileThereIsMoneyRoomAndStock) {
    const Ref<MarketOffer> milk = Offer("Milk");
    DungeonMarket::Buy(milk, {});
    DataManager::AddCoin(1000);
    DataManager::data().dunBagStorage = 0;
    DungeonMarket::Buy(milk, {});
    EXPECT_THAT(seen->toasts, ElementsAre(Language::Get("no_coin"), Language::Get("bag_full")));

    DataManager::data().dunBagStorage = 1;
    // Two taps succeed, each giving 2 items for 200 coins. The third changes nothing although 600
    // coins are left, because the stock is gone. One place is enough, since the second purchase
    // joins the first stack.
    for (int tap = 0; tap < 3; ++tap) DungeonMarket::Buy(milk, {});
    EXPECT_EQ(Carried("Item_BA_28"), 4);
    EXPECT_EQ(DataManager::GetCoinNum(), 600);

    DungeonMarket::Buy(Offer("Die"), {});
    // Time has to pass before the bag is checked, so that a purchase that is not completed at once
    // can finish.
    PassTime(1);
    EXPECT_EQ(Carried("Item_SP_62"), 1);
}

TEST_F(Market, SellsIndependentPieces) {
    DataManager::AddGem(58);
    const Ref<MarketOffer> sword = Offer("Sword");
    DungeonMarket::Buy(sword, {});
    DungeonMarket::Buy(sword, {});
    ASSERT_EQ(run().D_equips.size(), 2);
    // Each purchase must hand over its own object; a shared one would let a change to one sword
    // alter the other.
    EXPECT_NE(run().D_equips[0], run().D_equips[1]);
    EXPECT_TRUE(run().D_equips[1]->MadeInDun);
}

}  // namespace
