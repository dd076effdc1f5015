/*
 * Tests the developer cheats against a home set up by HomeRules: typed item grants, recipes, free
 * smithing, levels and map progress. Each test adds the table rows it needs before Start, then
 * calls a cheat and checks the player or run data.
 */
#include <gmock/gmock.h>

#include "companions/orvulan.h"
#include "core/player_data.h"
#include "devtools/debug_flags.h"
#include "devtools/grants.h"
#include "devtools/monster_viewer.h"
#include "devtools/progress_cheats.h"
#include "dungeon/run.h"
#include "items/smithing.h"
#include "support/home_rules.h"

namespace {

using namespace GameManager;
using testing::ElementsAre;
using Cheats = HomeRules;

TEST_F(Cheats, TypedGoodsComeWithAHundredOfEverything) {
    Rows("Equip", "Weapon_1,剑,0,1,3/8,,,,,,10,");
    Start();
    // Each of the three calls also brings 100 Wool, even the one with the unknown weapon, and the
    // last adds the one asked for: 301.
    AddItem("Weapon_1,3", GrantTo::HomeBag);
    AddItem("Weapon_404", GrantTo::HomeBag);
    AddItem("Wool", GrantTo::HomeBag);
    EXPECT_EQ(DataManager::data().equipInventory.size(), 3U);
    EXPECT_EQ(Held("Wool"), 301);
}

TEST_F(Cheats, WhatIsNotThereIsSkipped) {
    Start();
    // A count that cannot be read cancels the whole grant, the extra hundred included.
    AddItem("Wool,many", GrantTo::HomeBag);
    AddItem("Wool,", GrantTo::HomeBag);
    AddItem("Wool", GrantTo::RunBag);
    EXPECT_EQ(Held("Wool"), 0);
    EXPECT_TRUE(DungeonManager::data().D_items.empty());

    const double sanity = DungeonManager::data().D_san;
    AddSan();
    EXPECT_EQ(DungeonManager::data().D_san, sanity);
    monsterchange();
}

TEST_F(Cheats, MaterialsLeaveOneRecipeForEachLockedDish) {
    Rows("FoodSmith",
         "Item_DU_14,SoupRecipe,Item:Wool*1\nItem_DU_15,PieRecipe,Item:Wool*1\nItem_DU_16,TeaRecipe,Item:Wool*1");
    Start();
    // Recipe stock is set, not added to: five SoupRecipe shrink to 1, the missing TeaRecipe rises
    // to 1, and PieRecipe drops to 0 because its dish is unlocked.
    Give("SoupRecipe", 5);
    Give("PieRecipe", 5);
    DataManager::data().unlockedRecipe["Item_DU_15"] = true;
    AddMat();
    EXPECT_THAT((std::vector{Held("SoupRecipe"), Held("PieRecipe"), Held("TeaRecipe")}), ElementsAre(1, 0, 1));
}

TEST_F(Cheats, TheCheatSwitchSmithsWithoutMaterials) {
    Rows("ItemSmith", "Bomb,1,Wool*9;Silk*9");
    Start();
    // Silk is missing, so the first craft fails; the switch then lets four through on the same
    // stock.
    Give("Wool", 9);
    EXPECT_FALSE(Smithing::Craft(Workshop::Items, "Bomb", 1));
    debug().debug_cheat = true;
    EXPECT_TRUE(Smithing::Craft(Workshop::Items, "Bomb", 4));
    EXPECT_EQ(Held("Bomb"), 4);
}

TEST_F(Cheats, LevelsStopAtTheCats) {
    Start();
    // The cat goes from 11 to 12, and that is where a doll's 1000 extra levels stop.
    OrvulanManager::data().Level = 11;
    AddCatLvl();
    Doll doll("Doll_0");
    AddDollLvl(doll, 5);
    EXPECT_EQ(doll.lvl, 6);
    AddDollLvl(doll, 1000);
    EXPECT_EQ(doll.lvl, 12);
}

TEST_F(Cheats, TheMapOpensStepByStepAndIsSaved) {
    Start();
    DataManager::data().unlockArea = {3, 1};
    UnlockAllDiff();
    DataManager::GetDream("Dungeon_0").firstPass = true;
    ZrDebugItem::UnlockNextMapDungeon();
    // Starting again makes the checks below read what was saved. The two area values survive, with
    // zeros in the places after them.
    Start();
    EXPECT_THAT(DataManager::data().unlockArea, ElementsAre(3, 1, 0, 0, 0, 0));
    EXPECT_EQ(DataManager::GetDream("Dungeon_0").lvlRecord, 0);
    EXPECT_EQ(DataManager::GetDream("Dungeon_1").lvlRecord, 6);
    EXPECT_FALSE(DataManager::GetDream("Dungeon_2").firstPass);
}

}  // namespace
