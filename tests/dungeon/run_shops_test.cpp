/*
 * Checks what a run's shops offer, charge and hand over: scrolls, market refreshes, equipment
 * packs and the sale of found things. Where a result depends on game tables, the test overrides
 * the table's text and runs the catalogue's Init() again, so that the stock is small and known.
 * Random picks are pinned with FixLuck(), and purchases are judged by the gems, coins, bag and
 * skills left behind.
 */
#include <string>

#include "battle/skill_catalogue.h"
#include "dungeon/gamble.h"
#include "dungeon/gem_shop.h"
#include "dungeon/market.h"
#include "dungeon/quick_slots.h"
#include "dungeon/skill_shop.h"
#include "engine/assets/assets.h"
#include "engine/base/format.h"
#include "heroes/equip_catalogue.h"
#include "heroes/talents.h"
#include "in_a_run.h"
#include "items/bag_choices.h"
#include "items/item_catalogue.h"

namespace {

using testing::ElementsAre;

// A test calls Stock() first and then adds the skills the hero already knows. The room keeps its
// offers once they are drawn, so Stock() ends by forgetting them; without that, a second Stock()
// in one test would still show the earlier rows.
class ScrollShop : public InARun {
protected:
    /// Row n sells "Scroll_n", which teaches skill number n + 1. Two more rows never suit the hero.
    static void Stock(int rows) {
        // The Other row belongs to a different career, and the Late row starts at level 51, just
        // above the highest level that these tests use. Either one would upset the counts of
        // offers if the shop ignored career or level.
        const int career = TalentManager::GetCareerType(DataManager::CurHero().HeroClass);
        std::string shop = Format(
            "header\nOther,Scroll_0,,a*1;b*1,{0}@1/99,100\nLate,Scroll_0,,a*1;b*1,{1}@51/99,100\n", career + 1, career);
        std::string scrolls = "header\n";
        std::string skills = "header\n";
        for (int n = 0; n < rows; ++n) {
            shop += Format("Row_{0},Scroll_{0},,a*1;b*1,{1}@1/50,100\n", n, career);
            scrolls += Format("Scroll_{0},{1}\n", n, EnumName(SkillOfRow(n)));
            skills += EnumName(SkillOfRow(n)) + ",,0,0,3,10,,1,1,,,,,,\n";
        }
        Assets::Override("CSV/SkillShop", shop);
        Assets::Override("CSV/ItemToSkill", scrolls);
        Assets::Override("CSV/Skill", skills);
        // The catalogues read the overridden texts here, so the overrides have to be in place
        // before.
        ItemManager::Init();
        SkillManager::Init();
        SkillShop::ForgetOffers(room());
    }

    static SkillType SkillOfRow(int n) { return static_cast<SkillType>(n + 1); }
    static void Know(int row, int level) {
        hero().skillList.emplace_back(New<Skill>(SkillOfRow(row), 0, 0))->level = level;
    }
};

TEST_F(ScrollShop, ShowsAboutHalfOfWhatSuitsTheHeroUpToFourOrSix) {
    struct Case {
        int rows, level, offers;
    };
    // Half of the suitable rows are offered, rounded up: 5 give 3, 7 give 4 and 11 give 6. The
    // limit is 4 up to level 49 and 6 from level 50, as the two cases with 20 rows show.
    for (const Case c : {Case{0, 1, 0}, {5, 1, 3}, {7, 49, 4}, {20, 49, 4}, {8, 50, 4}, {11, 50, 6}, {20, 50, 6}}) {
        hero().H_Lvl = c.level;
        Stock(c.rows);
        EXPECT_EQ(SkillShop::OffersOf(room()).size(), c.offers) << c.rows << " rows at level " << c.level;
    }
}

TEST_F(ScrollShop, SkipsMasteredSkillsAndRaisesKnownOnes) {
    Stock(4);
    Know(0, 3);
    Know(1, 2);
    FixLuck(0);
    // Row 0 is mastered at level 3 and drops out, which leaves three rows and so two offers.
    // skillLvl holds the level the hero has now, 2 for the known skill and 0 for the new one.
    ASSERT_EQ(SkillShop::OffersOf(room()).size(), 2);
    EXPECT_THAT(*room().shopID, ElementsAre("Row_1", "Row_2"));
    EXPECT_THAT(*room().skillLvl, ElementsAre(2, 0));

    // A price marked false is paid in dice and one marked true in gems. The prices 1 and 2 use up
    // the three dice exactly.
    Carry(kDieItem, 3);
    EXPECT_TRUE(SkillShop::Buy(room(), 0, {1, false}));
    EXPECT_TRUE(SkillShop::Buy(room(), 1, {2, false}));
    EXPECT_FALSE(DungeonManager::IfHaveItem(kDieItem));
    EXPECT_EQ(hero().GetSkillWithID(SkillOfRow(1))->level, 3);
    EXPECT_TRUE(hero().GetSkillWithID(SkillOfRow(2))->isTemp);
    EXPECT_TRUE(DungeonManager::GetItem("Scroll_2")->temp);
}

TEST_F(ScrollShop, SellsNothingUnpaidOrTwice) {
    Stock(1);
    DataManager::AddGem(25 - DataManager::GetGemNum());
    // The first attempt fails for want of a die, the second because 26 is one gem more than the
    // hero has. Neither may mark the row as sold, or the purchase below would fail.
    EXPECT_FALSE(SkillShop::Buy(room(), 0, {1, false}));
    EXPECT_FALSE(SkillShop::Buy(room(), 0, {26, true}));
    EXPECT_FALSE(hero().GetSkillWithID(SkillOfRow(0)));
    EXPECT_TRUE(SkillShop::Buy(room(), 0, {10, true}));
    EXPECT_FALSE(SkillShop::Buy(room(), 0, {10, true}));
    EXPECT_EQ(DataManager::GetGemNum(), 15);
    EXPECT_EQ(Carried("Scroll_0"), 1);
}

using RunShops = InARun;

TEST_F(RunShops, MarketRefreshesCostAVideoThenGemsAndEndAfterFour) {
    DataManager::AddGem(200 - DataManager::GetGemNum());
    std::vector<double> gems;
    for (int tap = 0; tap < 5; ++tap) {
        DungeonMarket::Refresh([] {});
        gems.push_back(DataManager::GetGemNum());
    }
    // The first refresh takes no gems, and the next three take 30, 50 and 80. The fifth changes
    // nothing but the toasts.
    EXPECT_THAT(gems, ElementsAre(200, 170, 120, 40, 40));
    EXPECT_EQ(seen->toasts.back(), Language::Get("info_280"));
}

TEST_F(RunShops, PacksRollTheirOwnOddsUntilTheStockIsGone) {
    std::string pieces = "header\n";
    // With one piece for each rarity, the digits of the pieces bought spell out the rarities
    // rolled.
    for (int rarity = 1; rarity <= 5; ++rarity) pieces += Format("Piece_{0},,0,{0},5/5,,,,,,50,\n", rarity);
    Assets::Override("CSV/Equip", pieces);
    EquipManager::Init();
    DataManager::AddGem(10000);
    const auto rarities = [](int pack, int roll) {
        DataManager::data().equipInventory.clear();
        // The half puts the value in the middle of its hundredth, 0.505 for a roll of 50, so that
        // rounding cannot push it over a boundary between two odds.
        FixLuck((roll + 0.5) / 100);
        GemShop::BuyPack(pack);
        std::string digits;
        for (const Ref<Equipment>& piece : DataManager::data().equipInventory) digits += std::to_string(piece->E_Class);
        return digits;
    };
    EXPECT_EQ(rarities(0, 50), "22222");
    EXPECT_EQ(rarities(0, 99), "44444");
    EXPECT_EQ(rarities(1, 96), "55555");
    // One pack is left in stock. Its tenth piece has rarity 5 although luck is fixed at the lowest
    // roll, and a second purchase brings nothing.
    DataManager::data().Shop_equip[3] = 1;
    EXPECT_EQ(rarities(3, 0), "2222222225");
    EXPECT_EQ(rarities(3, 0), "");
}

TEST_F(RunShops, SellingPaysTheRunAndEmptiesTheQuickSlot) {
    Carry("Item_BA_27", 4);
    Carry("Item_BA_28", 7);
    QuickSlots::FillFromBag();
    run().D_equips = {FoundSword(), FoundSword()};
    const Ref<Equipment> kept = run().D_equips[0];

    DungeonManager::Sell({{DungeonManager::GetItem("Item_BA_27")}, {run().D_equips[1]}});
    // Both swords come from FoundSword(), so the kept one gives the price of the one sold. The
    // stack of four adds 5 coins apiece.
    const double paid = 4 * 5 + EquipManager::GetSellPrice(*kept);
    EXPECT_EQ(run().D_coins, paid);
    EXPECT_THAT(run().D_equips, ElementsAre(kept));
    EXPECT_THAT(run().D_quickUseItem, ElementsAre(DungeonManager::GetItem("Item_BA_28")));

    // Throwing away clears the whole stack of seven and its quick slot but pays nothing.
    DungeonManager::ThrowAway(*DungeonManager::GetItem("Item_BA_28"));
    EXPECT_EQ(run().D_coins, paid);
    EXPECT_TRUE(run().D_items.empty());
    EXPECT_TRUE(run().D_quickUseItem.empty());
}

}  // namespace
