/*
 * Feeds small hand-written tables to the item catalogue and checks what it makes of them. Each
 * test fills its rows and texts first and calls Start afterwards, since the lookups read what was
 * loaded then. The cases cover the order in which texts are searched, the splitting of compound
 * cells, which items end with a run, and which items the forge and the clip draws may yield.
 */
#include "items/item_catalogue.h"

#include <map>

#include "items/inventory.h"
#include "items/item_draws.h"
#include "support/home_rules.h"

using namespace ItemManager;
using testing::ElementsAre;

namespace {

using ItemCatalogue = HomeRules;

TEST_F(ItemCatalogue, TextsFallBackStepByStep) {
    Rows("Item",
         "Tea,茶,2,1,warms,热的<甜的,1,0,0/1,4\n"
         "Jam,果酱,2,1,no_such_key,,1,0,,4\n"
         "Pie,派,2,1,no_such_key,,1,0,,4");
    Text("Tea_0", "不用这个", "Tea");
    Text("warms", "暖身", "Warms you");
    Text("果酱", "果酱", "Jam");
    Text("Jam_1", "", "Sticky");
    Text("Pie_1", "", "None");
    Text("Pie_2", "", "Hot< and round");
    Start();

    EXPECT_EQ(GetName("Tea"), "Tea");
    EXPECT_EQ(GetName("Jam"), "Jam");
    EXPECT_EQ(GetName("Cake"), "Cake");
    EXPECT_EQ(GetEffect("Tea"), "Warms you");
    EXPECT_EQ(GetEffect("Jam"), "Sticky");
    // Pie's effect key has no text and Pie_1 holds only "None", so the search goes on to Pie_2.
    // The effect keeps the "<" that a description shows as a comma.
    EXPECT_EQ(GetEffect("Pie"), "Hot< and round");
    EXPECT_EQ(GetDes("Pie"), "Hot, and round");
    EXPECT_EQ(GetDes("Tea"), "null");
    EXPECT_THAT(Get_target("Tea"), ElementsAre(ItemTarget::Hero, ItemTarget::Doll));
    SpeakChinese();
    EXPECT_EQ(GetName("Tea"), "茶");
    EXPECT_EQ(GetDes("Tea"), "热的,甜的");
}

TEST_F(ItemCatalogue, CompoundCellsAreTakenApart) {
    Rows("FoodSmith", "Stew,Recipe_1,Item:Wool*2;Item:Silk*3");
    Rows("ItemSmith", "Bomb,4,Wool*9;Silk*9;Ash*9");
    Rows("SkillShop", "Offer,Scroll_1,,Item_SP_0*15;Item_SP_62*2,1@3/40,7");
    Start();

    const FoodRecipe& stew = FoodSmithingDict()["Stew"];
    ASSERT_EQ(stew.ingredients.size(), 2u);
    EXPECT_THAT(stew.ingredients[1], testing::FieldsAre("Silk", 3));
    EXPECT_THAT(ItemSmithingDict()["Bomb"], testing::FieldsAre(4, ElementsAre("Wool", "Silk", "Ash")));
    // The cell 1@3/40 gives the three numbers 1, 3 and 40, and the two prices are reduced to their
    // counts, 15 and 2.
    EXPECT_THAT(SkillShopDict()["Offer"], testing::FieldsAre("Scroll_1", testing::FieldsAre(15, 2), 1, 3, 40, 7));
}

TEST_F(ItemCatalogue, SomeItemsLastOnlyForARun) {
    const auto temporary = [](const char* id, ItemType type) { return Is_temp_item(Item(id, 1, type, 1)); };
    EXPECT_TRUE(temporary("Any", ItemType::Scroll));
    EXPECT_FALSE(temporary("Item_BA_22", ItemType::InDungeon));
    EXPECT_TRUE(temporary("Item_BA_23", ItemType::InDungeon));
    EXPECT_TRUE(temporary("Item_BA_42", ItemType::AtHome));
    // The number in the id has to be compared as a number: as text, "230" would sort between "23"
    // and "42" and wrongly pass.
    EXPECT_FALSE(temporary("Item_BA_230", ItemType::AtHome));
}

TEST_F(ItemCatalogue, TheForgeMakesOnlyOrdinaryItems) {
    // Apart from Wool, which is of class 1, the rows share class 2 with Silk, so each of them has
    // to be turned down for its type, its name or its id.
    Rows(
        "Item",
        "Key,钥匙,0,2,,,0,0,,0\nBook,汤的菜谱,3,2,,,0,0,,0\nManual,剑术秘籍,3,2,,,0,0,,0\nDollFavor_0,糖,3,2,,,0,0,,0\n"
        "Item_DU_1,汤,2,2,,,0,0,,0\nMemoryClip_0,记忆,3,2,,,0,0,,0\nWool,羊毛,3,1,,,0,0,,0\nSilk,丝绸,3,2,,,0,0,,0");
    Start();
    EXPECT_THAT(ForgeableItems(2), ElementsAre("Silk"));
    EXPECT_EQ(GetRandomItemByClass(2)->id, "Silk");
    EXPECT_EQ(GetRandomItemByClass(3), nullptr);
}

TEST_F(ItemCatalogue, ClipsComeByTheirWeights) {
    Rows("Doll", "Doll_0,甲,0,3,1,1,,,,,,,,,,,,0\nDoll_1,乙,0,1,1,1,,,,,,,,,,,,0");
    Start();
    std::map<std::string, int> drawn;
    for (int i = 0; i < 4400; ++i) {
        ++drawn[Get_random_hero_clip()->id];
        ++drawn[Get_random_doll_clip()->id];
    }
    EXPECT_EQ(drawn["MemoryClip_5"], 0);
    // The margins are a little over three standard deviations: about 28 for an expected 1016 here,
    // and about 19 for the 400 below, where one doll has a share of 1 in 11.
    EXPECT_NEAR(drawn["MemoryClip_8"], 4400 * 50 / 216.5, 90);
    EXPECT_NEAR(drawn["Clip_Doll_0"], 400, 60);
}

}  // namespace
