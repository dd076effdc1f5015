/*
 * Checks the market, the material shop, equipment packs and advert rewards. The fixture fills the
 * offer tables but leaves Start to each test, so that a test can put other rows in place first.
 * Start stocks the shops and a refresh draws them anew. Purchases go by an offer's position, and
 * its id, cost and stock sit at that same index in separate lists. Random draws are either
 * repeated until their range shows or scripted.
 */
#include <algorithm>
#include <set>

#include "core/player_data.h"
#include "economy/ads.h"
#include "economy/shop_stock.h"
#include "economy/shopping.h"
#include "engine/base/format.h"
#include "engine/base/random.h"
#include "engine/host/host.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using namespace ShopManager;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// `count` rows whose "{0}" is their number.
std::string Numbered(const std::string& row, int count) {
    std::string rows;
    for (int i = 0; i < count; ++i) rows += Format(row, i) + "\n";
    return rows;
}

// An advert's reward arrives only after time has passed, so this must run before a test looks for
// it.
void LetTheAdPlay() { PassTime(1); }

class Shops : public HomeRules {
protected:
    Shops() {
        // Two of these rows are not offered: never has weight 0, and odd asks for shell, a
        // currency the market does not take.
        Rows("Market",
             "coin,,Wool,2,100,coin,,,5\nnever,,Wool,1,1,gem,,,0\ngem,,Silk,1,12/20,gem,,,5\n"
             "odd,,Wool,1,1,shell,,,5\nad,,Bomb,1,9,ad,,,1");
        Rows("MatShopItems", Numbered("mat{0},,Wool,10,3,4,,1", 12));
    }
};

TEST_F(Shops, AShortTableGivesWhatItHasOrderedByCurrency) {
    Rows("MatShopItems", "few,,Wool,2,3,4,,1\nnone,,Silk,0,1,30,,1");
    Start();
    EXPECT_THAT(data().mat_IDs, ElementsAre("none", "few"));
    std::set<double> prices;
    std::set<int> stocks;
    for (int i = 0; i < 200; ++i) {
        Refresh_blackmarket();
        ASSERT_THAT(data().marketIDs, ElementsAre("ad", "gem", "coin"));
        // A price written as 12/20 is drawn anew at each refresh, with both ends included.
        prices.insert(data().costs[1]);
        stocks.insert(data().storage[0]);
    }
    EXPECT_THAT(prices, ElementsAre(12, 13, 14, 15, 16, 17, 18, 19, 20));
    EXPECT_THAT(stocks, ElementsAre(5, 6, 7, 8, 9));
}

TEST_F(Shops, TheMarketDrawsEightDifferentOffersByWeight) {
    Rows("Market", Numbered("row{0},,Wool,1,1,gem,,,1", 20) + "heavy,,Wool,1,1,gem,,,20");
    Start();
    // heavy weighs 20 against twenty rows of 1, so it should come first in half of the 400 draws.
    int heavy_first = 0;
    for (int i = 0; i < 400; ++i) {
        Refresh_blackmarket();
        ASSERT_THAT(std::set(data().marketIDs.begin(), data().marketIDs.end()), SizeIs(8));
        heavy_first += data().marketIDs[0] == "heavy";
    }
    EXPECT_NEAR(heavy_first, 200, 35);
}

TEST_F(Shops, MaterialOffersGrowWithProgressAndIncludeWhatIsLacking) {
    Rows("MatShopItems", Numbered("need{0},,Recipe{0},0,1,30,,1", 7) + Numbered("mat{0},,Wool,10,3,4,,1", 12));
    Start();
    EXPECT_THAT(data().mat_storage, ElementsAre(5, 5, 5, 5, 5, 5, 5, 1));

    Give("Recipe0", 1);
    Give("Recipe1", 1);
    DataManager::data().unlockedRecipe["Recipe2"] = true;
    Refresh_matshop();
    EXPECT_THAT(data().mat_storage, ElementsAre(5, 5, 5, 5, 1, 1));
    DataManager::data().unlockArea = {4};
    Refresh_matshop();
    EXPECT_THAT(data().mat_IDs, SizeIs(9));
}

TEST_F(Shops, OnlyAPaidPurchaseLowersTheStock) {
    Start();
    data().storage = {5, 5, 5};
    Give(kCoinId, 150);
    // The offers stand as ad, gem, coin. Of 150 coins the first purchase takes 100, the second
    // fails on the remaining 50, and the gem offer fails for want of gems.
    BuyMarketOffer(2);
    BuyMarketOffer(2);
    BuyMarketOffer(1);
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("no_coin"), TextOf("no_gem")));
    EXPECT_EQ(Held("Wool"), 2);

    for (const bool loads : {false, true}) {
        // The advert that does not load must cost no stock, so the ad offer ends at 4 and not at
        // 3.
        Host::behaviour().adverts_load = loads;
        BuyMarketOffer(0);
        LetTheAdPlay();
    }
    EXPECT_EQ(Held("Bomb"), 1);
    EXPECT_THAT(data().storage, ElementsAre(4, 5, 4));

    Give(kGemId, 10);
    BuyMaterialOffer(0);
    BuyMaterialOffer(0);
    EXPECT_EQ(Held(kGemId), 6);
}

TEST_F(Shops, FourRefreshesADayAndAFailedOneIsUsedUp) {
    Start();
    const auto first_offer = [] { return data().matshop_items[0]; };
    const Ref<Item> before = first_offer();
    Give(kGemId, 100);
    RefreshMaterials();
    EXPECT_EQ(first_offer(), before);
    LetTheAdPlay();
    EXPECT_NE(first_offer(), before);
    // The advert paid for the first refresh. These cost 30 and 50, the next finds only 20 gems
    // left but still counts as the fourth, and the last is turned away.
    for (int i = 0; i < 4; ++i) RefreshMaterials();
    EXPECT_EQ(Held(kGemId), 100 - 30 - 50);

    RefreshMarketForGems();
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("no_gem"), TextOf("info_280"), TextOf("no_gem")));
    EXPECT_THAT(DataManager::data().Shop_RefreshTimes, ElementsAre(1, 4));
}

TEST_F(Shops, PacksRollTheirRarities) {
    Rows("Equip", Numbered("piece{0},件,2,{0},,,,,,,1,", 6));
    Start();
    struct Case {
        int pack, roll, rarity;
    };
    for (const Case c : {Case{0, 50, 1}, {0, 51, 2}, {0, 99, 3}, {1, 96, 4}, {2, 95, 4}, {2, 96, 5}, {3, 21, 2}}) {
        // The half keeps the value off the edge: 50 gives 0.505, which lands on roll 50 of 100. c
        // is copied because the script stays in use after the loop.
        Random::Script([c] { return (c.roll + 0.5) / 100; });
        EXPECT_EQ(RollEquipPack(c.pack).at(0)->E_Class, c.rarity) << c.pack << " " << c.roll;
    }

    Give(kGemId, 500);
    BuyEquipPack(3);
    ASSERT_THAT(DataManager::data().equipInventory, SizeIs(10));
    // The script still gives roll 21, which is rarity 2 in this pack, so the closing 5 is
    // guaranteed and not luck.
    EXPECT_EQ(DataManager::data().equipInventory.back()->E_Class, 5);
    EXPECT_EQ(DataManager::data().Shop_equip[3], 9);
}

TEST_F(Shops, APackLeavesOutARarityThatDoesNotExist) {
    Start();
    Random::Script([] { return 0; });
    EXPECT_THAT(RollEquipPack(3), SizeIs(9));
    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("rarity 5"));
}

TEST_F(Shops, WithoutAConnectionAnAdCallsNobodyBack) {
    Start();
    Host::behaviour().network_reachable = false;
    GameManager::ShowRewardAd([] { ADD_FAILURE(); }, [] { ADD_FAILURE(); });
    LetTheAdPlay();
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("info_245")));
}

TEST_F(Shops, TheMarketGiftWaitsThreeMinutesFromThePress) {
    Start();
    GameManager::Get_market_free_item();
    PassTime(179);
    // A press one second early is refused and does not restart the wait.
    GameManager::Get_market_free_item();
    PassTime(1);
    EXPECT_THAT(Told().toasts, SizeIs(2));

    GameManager::Get_market_free_item();
    PassTime(40);
    EXPECT_EQ(Held("CatFood_1"), 5);
    // This makes 40 + 139 = 179 seconds since the press, one too few.
    PassTime(139);
    EXPECT_FALSE(GameManager::MarketGiftIsReady());
    PassTime(1);
    EXPECT_TRUE(GameManager::MarketGiftIsReady());
}

}  // namespace
