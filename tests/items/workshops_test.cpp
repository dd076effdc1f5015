/*
 * Runs the smithing lists, crafting, level purchases and the forge on one small set of tables. The
 * fixture loads the tables and starts the game, each test gives itself materials, and a second
 * Start reads back what was saved, as after a kill. Payment and product therefore have to be
 * stored by the operation itself. An operation that cannot go through must leave the materials as
 * they were.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "companions/orvulan.h"
#include "core/player_data.h"
#include "items/forge.h"
#include "items/recipe_book.h"
#include "items/smith_levels.h"
#include "items/smithing.h"
#include "support/home_rules.h"

namespace {

using Forge::Mode;
using testing::ElementsAre;

class Workshops : public HomeRules {
protected:
    Workshops() {
        Rows("Item",
             "Item_SP_0,钻,0,5,,,0,0,,0\nItem_SP_1,币,0,1,,,0,0,,0\nCard,菜谱,0,1,,,0,0,,0\n"
             "Item_SP_15,铁,3,1,,,0,0,,0\nItem_SP_16,线,3,1,,,0,0,,0\nItem_SP_17,沙,3,1,,,0,0,,0\n"
             "Item_SP_63,石,3,1,,,0,0,,0\nWool,毛,3,1,,,0,0,,0\nSilk,丝,3,1,,,0,0,,0\nPie,派,2,1,,,0,0,,0\n"
             "Salve,药,1,1,,,0,0,,0\nBomb,弹,1,2,,,0,0,,0\nStar,星,1,5,,,0,0,,0");
        Rows("ItemSmith", "Salve,1,Wool*9\nBomb,1,Wool*9;Silk*9\nStar,1,Silk*9\nPie,2,Wool*1");
        // Pie stands in both smithing tables with different costs, so the dish test shows which of
        // the two rows is used.
        Rows("FoodSmith", "Pie,Card,Item:Wool*2;Item:Silk*3");
        Rows("EquipSmith", "Sword,1,Wool*1\nCap,1,Wool*1");
        Start();
    }

    // Turns each listed recipe into "product price", so that one comparison covers both the order
    // and the prices.
    static std::vector<std::string> Listed(Workshop workshop, const Smithing::RecipeFilter& filter = {}) {
        std::vector<std::string> rows;
        for (const auto& recipe : Smithing::ListRecipes(workshop, filter).recipes)
            rows.push_back(recipe.product + " " + std::to_string(recipe.unlock_price));
        return rows;
    }
    static void GiveForgeMaterials(double count) {
        for (const char* id : Forge::kMaterialIds) Give(id, count);
    }
};

TEST_F(Workshops, ListsUnlockedThenCraftableThenRarestAndPricesByPlace) {
    Give("Wool", 2);
    // Two Wool are enough for Salve alone, so it leads; Star then precedes Bomb because it is
    // rarer. Prices rise by 500 with each place.
    EXPECT_THAT(Listed(Workshop::Items), ElementsAre("Salve 500", "Star 1000", "Bomb 1500"));
    // Filtering comes before pricing: Bomb is third in the full list and costs 1500, but alone in
    // this one it costs 500.
    EXPECT_THAT(Listed(Workshop::Items, {{}, {2}}), ElementsAre("Bomb 500"));
    EXPECT_THAT(Listed(Workshop::Equipment, {{1}, {}}), ElementsAre("Sword 500"));

    // The recipe is kept as it was listed, so its price stays 1500 and one coin less is refused.
    const Smithing::ListedRecipe bomb = Smithing::ListRecipes(Workshop::Items).recipes[2];
    Give("Item_SP_1", 1499);
    EXPECT_FALSE(Smithing::UnlockForCoins(bomb));
    Give("Item_SP_1", 1);
    EXPECT_TRUE(Smithing::UnlockForCoins(bomb));
    EXPECT_EQ(Held("Item_SP_1"), 0);
    // Unlocking moves Bomb to the front without a change of price, so the price is not simply the
    // place in the final order.
    EXPECT_THAT(Listed(Workshop::Items), ElementsAre("Bomb 1500", "Salve 500", "Star 1000"));
}

TEST_F(Workshops, ACraftCostsByRarityAndSurvivesAKill) {
    Give("Wool", 12);
    Give("Silk", 14);
    // A Bomb of rarity 2 takes 3 of each material, whatever count its row gives. Five would need
    // 15 Silk, while four take 12 of the 14 and all 12 Wool.
    EXPECT_FALSE(Smithing::Craft(Workshop::Items, "Bomb", 5));
    EXPECT_TRUE(Smithing::Craft(Workshop::Items, "Bomb", 4));
    Start();
    EXPECT_EQ(Held("Bomb"), 4);
    EXPECT_EQ(Held("Silk"), 2);
    // Only Bomb and Silk are left, because the used-up Wool must not remain as an empty stack.
    // Experience is 5 for each piece, 20 in all.
    EXPECT_EQ(DataManager::data().ItemInventory.size(), 2u);
    EXPECT_EQ(DataManager::CurHero().ItemSmithExp, 20);
}

TEST_F(Workshops, ADishTakesOneCardAndItsOwnCountsAndGivesNoExperience) {
    EXPECT_FALSE(Smithing::UnlockDish("Pie"));
    Give("Card", 2);
    Give("Wool", 5);
    Give("Silk", 7);
    EXPECT_TRUE(Smithing::UnlockDish("Pie"));
    EXPECT_TRUE(Smithing::Craft(Workshop::Food, "Pie", 2));
    Start();
    EXPECT_TRUE(DataManager::IfRecipeUnlocked("Pie"));
    // Unlocking takes one of the two cards. Two dishes then use the counts of the row: 5 - 2 × 2 =
    // 1 Wool and 7 - 2 × 3 = 1 Silk.
    EXPECT_THAT((std::vector{Held("Card"), Held("Wool"), Held("Silk"), Held("Pie")}), ElementsAre(1, 1, 1, 2));
    EXPECT_EQ(DataManager::CurHero().ItemSmithExp, 0);
}

TEST_F(Workshops, EveryPieceOfABatchIsRolledByItself) {
    Give("Wool", 20);
    const auto pieces = Smithing::Craft(Workshop::Equipment, "Sword", 10).value().equips;
    ASSERT_EQ(pieces.size(), 10u);
    const auto roll = [](const Ref<Equipment>& piece) { return piece->E_AttributeList.at(0).num; };
    // The lowest and the highest first attribute must differ, which rules out one roll copied to
    // all ten pieces.
    EXPECT_LT(roll(std::ranges::min(pieces, {}, roll)), roll(std::ranges::max(pieces, {}, roll)));
}

TEST_F(Workshops, ALevelNeedsRecipesExperienceMaterialsAndTheCat) {
    HeroData& hero = DataManager::CurHero();
    hero.ItemSmithLvl = 4;
    // The reasons come in a fixed order: recipes still to unlock, then experience, then materials.
    // An empty list has nothing left to unlock and gets past the first.
    EXPECT_STREQ(Smithing::WhyNoLevelUp(Workshop::Items, Smithing::ListRecipes(Workshop::Items)), "info_216");
    EXPECT_STREQ(Smithing::WhyNoLevelUp(Workshop::Items, {}), "info_115");
    hero.ItemSmithExp = 140;
    GiveForgeMaterials(31);
    EXPECT_STREQ(Smithing::WhyNoLevelUp(Workshop::Items, {}), "info_116");
    Give("Item_SP_63", 30);
    OrvulanManager::data().Level = 4;
    // Everything else is paid for here, so the cat alone blocks the level: it must have reached
    // the level being bought, 5.
    EXPECT_FALSE(Smithing::BuyLevel(Workshop::Items, {}));
    OrvulanManager::data().Level = 5;
    EXPECT_TRUE(Smithing::BuyLevel(Workshop::Items, {}));
    Start();
    EXPECT_EQ(DataManager::CurHero().ItemSmithLvl, 5);
    EXPECT_EQ(Held("Item_SP_15"), 1);
}

// Each border is the last roll that still gives its rarity, and the next roll gives one more. An
// item of tier 3, for instance, has rarity 3 at 75, 4 from 76 to 95, and 5 at 96.
TEST(ForgeOdds, TurnAtTheirBorders) {
    const struct {
        Mode mode;
        int tier, last_roll, rarity;
    } borders[] = {{Mode::Equip, 1, 80, 1}, {Mode::Equip, 2, 60, 1}, {Mode::Equip, 2, 95, 2}, {Mode::Equip, 3, 69, 2},
                   {Mode::Equip, 3, 94, 3}, {Mode::Equip, 4, 85, 3}, {Mode::Equip, 4, 97, 4}, {Mode::Item, 1, 80, 1},
                   {Mode::Item, 2, 60, 1},  {Mode::Item, 2, 90, 2},  {Mode::Item, 3, 75, 3},  {Mode::Item, 3, 95, 4},
                   {Mode::Item, 4, 90, 4}};
    for (const auto& [mode, tier, last_roll, rarity] : borders) {
        EXPECT_EQ(Forge::RarityFor(mode, tier, last_roll), rarity) << last_roll;
        EXPECT_EQ(Forge::RarityFor(mode, tier, last_roll + 1), rarity + 1) << last_roll;
    }
}

TEST_F(Workshops, TheForgeTakesNothingWhenItHasNothingToGive) {
    GiveForgeMaterials(200);
    Give("Item_SP_0", 10);
    // The tables hold no equipment that this tier could yield, so the forge has to find that out
    // before it takes payment.
    EXPECT_EQ(GameManager::Forgestuff(Mode::Equip, 4), nullptr);
    EXPECT_EQ(Held("Item_SP_0"), 10);
    EXPECT_EQ(Held("Item_SP_15"), 200);
}

TEST_F(Workshops, ForgedPiecesArriveOnceAndOverflowIntoTheMail) {
    GiveForgeMaterials(16);
    DataManager::data().equipStorage = 1;
    const auto result = GameManager::Forgestuff(Mode::Equip, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_FALSE(result->mailed);
    Forge::AddSecondProduct(*result);
    // The second product is added once only; the repeated call must leave the result at two
    // pieces.
    Forge::AddSecondProduct(*result);
    EXPECT_TRUE(result->mailed);
    EXPECT_EQ(result->equips.size(), 2u);
    Start();
    // One forging of tier 1 costs 10 of the 16, and the second product costs nothing more. With
    // room for one piece, the other goes to the mail.
    EXPECT_EQ(Held("Item_SP_16"), 6);
    EXPECT_EQ(DataManager::data().equipInventory.size(), 1u);
    EXPECT_EQ(DataManager::data().packageList.back()->equips.size(), 1u);
}

TEST_F(Workshops, FreeMaterialsRunOut) {
    int claims = 0;
    while (claims < 100 && Forge::ClaimFreeMaterials()) ++claims;
    EXPECT_EQ(claims, 31);
    EXPECT_EQ(Held("Item_SP_17"), 0);
}

}  // namespace
