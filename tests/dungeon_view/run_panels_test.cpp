/*
 * Checks the panels that open over the dungeon page: the window after a won fight, the loot panel
 * and the floor's market. Each test sets up the run or the player's data, calls the function that
 * opens the panel, and then reads its rows and buttons. For loot, the point is what reaches the
 * bag: showing a package and offering it are separate steps, and only an offered one is paid out
 * on OK.
 */
#include <gtest/gtest.h>

#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "dungeon/loot.h"
#include "dungeon/market.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/panels/rewards/drop_panel.h"
#include "dungeon_view/panels/rewards/fight_won.h"
#include "dungeon_view/panels/shops/floor_market.h"
#include "dungeon_view/screen/page.h"
#include "engine/assets/assets.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/prices.h"
#include "support/screen_fight.h"

namespace {

using namespace ViewDungeon;

class RunPanels : public testing::Test, protected ScreenFight {
protected:
    static DungeonManager::Data& run() { return DungeonManager::data(); }

    // Counting starts at child 1, so child 0 is left out, and hidden children add nothing.
    static int ShownEntries(const Node& content) {
        int shown = 0;
        for (int i = 1; i < content.ChildCount(); ++i) shown += content.Child(i).IsActive();
        return shown;
    }

    static Ref<DeliveryPackage> Package(std::vector<Ref<Item>> items) {
        const auto package = New<DeliveryPackage>();
        package->items = std::move(items);
        return package;
    }
};

TEST_F(RunPanels, FightWonListsOnlyThisFightsGainsAndCountsTheLevelsUp) {
    struct Case {
        int levels;
        bool dolls;
        bool from_event;
        int rows;
        const char* title;
    };
    const Node window = FindOnPage("BattleWinWindow");
    const Node rows = window.Find("content/reward/Viewport/Content");
    // A gain in levels adds the same number of rows whether it is 1 or 3: five in place of three.
    // The event case, with no dolls and no sanity, has four.
    const Node level = window.Find("LevelInfo/lvl");
    // The same window, opened again and again: the rows of one opening never stay for the next.
    for (const Case c : {Case{3, true, false, 5, "info_83"},
                         {0, true, false, 3, "info_83"},
                         {1, true, false, 5, "info_83"},
                         {2, false, true, 4, "info_82"}}) {
        SCOPED_TRACE(c.levels);
        // The slots are emptied but their number is kept. Nothing puts the dolls back, so the case
        // without them has to stay last.
        if (!c.dolls) run().dollsOnBat.assign(run().dollsOnBat.size(), nullptr);
        // This is the level after the fight. With 3 levels gained the window starts at 7 and
        // counts up to 10.
        run().hero->H_Lvl = 10;
        BattleWinPanel({.sanity = c.from_event ? 0 : 3, .exp = 12.5, .levels = c.levels, .from_event = c.from_event});
        EXPECT_EQ(rows.ChildCount(), c.rows);
        EXPECT_EQ(rows.Child(1).Find("num").GetText(), "+12.5");
        if (c.levels > 0) {
            EXPECT_EQ(rows.Child(3).Find("num").GetText(), "+" + std::to_string(c.levels));
        }
        EXPECT_EQ(window.Find("content/winText").GetText(), Language::Get(c.title));

        // From the level before the fight, one step each 0.2 s.
        EXPECT_EQ(level.GetText(), ViewManager::Color_string(std::to_string(10 - c.levels)));
        // Three levels take 0.6, and the extra 0.35 is slack for the last step to be drawn.
        driver.Wait(0.2 * c.levels + 0.35);
        EXPECT_EQ(level.GetText(), ViewManager::Color_string("10"));
    }
}

TEST_F(RunPanels, LootOkWithNothingOnOfferStillClosesThePanelAndAddsNothing) {
    // The last wave's loot is in the bag already, and the panel only shows it.
    DungeonManager::AddItem(ItemOf("Item_MAT_10", 2));
    // The case depends on this: with an offer open, OK would have something to pay out.
    ASSERT_FALSE(GameManager::HasLootOnOffer());
    DropItemPanel(RoomType::WaveRoom, Package({MakeItem("Item_MAT_10", 2)}));
    EXPECT_FALSE(GameManager::canMove());
    driver.Wait(0.5);
    driver.Tap("DropPanel/OkBtn");
    driver.Wait(0.5);
    EXPECT_FALSE(FindWindow("DropPanel").IsVisible());
    EXPECT_TRUE(GameManager::canMove());
    // A count of 4 would mean that the panel had added the items a second time.
    EXPECT_EQ(DungeonManager::GetItem("Item_MAT_10")->num, 2);
}

TEST_F(RunPanels, AMaterialBoxDoubledByAVideoCollectsTheDoubledCountsOnce) {
    const double coins = run().D_coins;
    // The same package is offered and shown, so the doubled counts on the panel are the ones
    // collected.
    const Ref<DeliveryPackage> box = Package({MakeItem(kCoinId, 50), MakeItem("Item_MAT_10", 3)});
    GameManager::OfferLoot(box);
    DropItemPanel(RoomType::MatBoxRoom, box);
    // OK appears only after the doubling, and the doubling button is then gone, so a box cannot be
    // doubled twice.
    EXPECT_FALSE(FindWindow("DropPanel/OkBtn").IsActive());
    driver.Wait(0.5);
    driver.Tap("DropPanel/DoubleBtn");
    driver.Until("DropPanel/OkBtn");
    EXPECT_FALSE(FindWindow("DropPanel/DoubleBtn").IsActive());
    driver.Tap("DropPanel/OkBtn");
    driver.Wait(0.5);
    // Coins go to the run's purse and the material to the bag: 50 becomes 100 and 3 becomes 6.
    EXPECT_EQ(run().D_coins, coins + 100);
    EXPECT_EQ(DungeonManager::GetItem("Item_MAT_10")->num, 6);
    EXPECT_FALSE(GameManager::HasLootOnOffer());
}

TEST_F(RunPanels, TheMarketHasCardsByTheAreasOpenAndNoMoreThanItsRows) {
    const Node market = FindWindow("DreamMarket");
    const Node cards = market.Find("ScrollView/Viewport/Content");
    // The number of cards does not simply grow with the areas: it stops at 9, and at 7 areas the
    // market is empty. The way on must be there even then.
    for (const auto& [areas, shown] : {std::pair{3, 6}, {4, 9}, {6, 9}, {7, 0}}) {
        SCOPED_TRACE(areas);
        DataManager::data().unlockArea.assign(4, areas);
        Enter_Dungeon_market(false);
        EXPECT_EQ(ShownEntries(cards), shown);
        EXPECT_EQ(market.Find("Empty").IsActive(), shown == 0);
        EXPECT_TRUE(market.Find("nextBtn").IsVisible());
    }

    Assets::Override("CSV/DungeonMarket",
                     "id,note,goods,count,price,currency,stock,weight,areas\n"
                     "Tea,,Item:Item_BA_27,1,70/90,coin,2/4,100,1\n"
                     "Milk,,Item:Item_BA_28,1,90/120,coin,1/3,70,1\n");
    // The table has to be read again after the override. With 4 areas the market showed 9 cards
    // before; two rows now give two, so rows are not repeated to fill it.
    DungeonMarket::Init();
    DataManager::data().unlockArea.assign(4, 4);
    Enter_Dungeon_market(false);
    EXPECT_EQ(ShownEntries(cards), 2);
}

}  // namespace
