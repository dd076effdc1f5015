/*
 * Keeps the tables and texts of a test in memory until Start hands them to the assets and starts
 * the rules. Rows and Text may be called in any order before that; after it, their changes wait
 * for the next Start.
 */
#include "support/home_rules.h"

#include "core/language.h"
#include "core/player_data.h"
#include "engine/assets/assets.h"
#include "engine/time/frame.h"
#include "items/inventory.h"

// If the game's texts cannot be read, the test begins with none.
HomeRules::HomeRules() : texts_(Assets::ReadText("Finally").value_or("")) {
    for (const char* table :
         {"ItemSmith",       "FoodSmith", "ItemToSkill", "SkillShop",    "Skill",   "EquipSmith",     "EquipGroup",
          "Talent",          "Mission",   "Achievement", "Reward",       "Doll",    "DollFavourBuff", "Quest",
          "DeliveryPackage", "Offline",   "Market",      "MatShopItems", "Routine", "Welfare"}) {
        // Without an empty entry here, the game's own rows would be read.
        Rows(table, "");
    }
    Rows("Item",
         "Item_SP_0,钻石,0,5,,,0,0,,0\n"
         "Item_SP_1,金币,0,1,,,0,0,,0\n"
         "Wool,羊毛,3,1,,,0,0,,5\n"
         "Silk,丝绸,3,2,,,0,0,,9\n"
         "Bomb,炸弹,1,2,,,0,1,2,20");
    Rows("Equip",
         "Sword,剑,0,1,3/8,,,,,,10,\n"
         "Cap,帽,2,2,,5/5,,,,,20,");
    Rows("Dungeon",
         "Dungeon_0,一,1;0,20,Reward_0,3,0,1>2,0,0,0,0,0,3@Mon_0,Mon_0,0,Mon_0\n"
         "Dungeon_1,二,1;0,20,Reward_0,5,0,1>2,0,0,0,0,0,5@Mon_0,Mon_0,0,Mon_0\n"
         "Dungeon_24,三,1;0,20,Reward_0,2,0,1>2,0,0,0,0,0,2@Mon_0,Mon_0,0,Mon_0\n"
         "Dungeon_25,四,1;0,20,Reward_0,2,0,1>2,0,0,0,0,0,2@Mon_0,Mon_0,0,Mon_0");
}

void HomeRules::Text(const std::string& key, const std::string& chinese, const std::string& english) {
    // Text("k", "甲", "a") adds a line "//" and then "k||甲||a||".
    texts_ += "//\n" + key + "||" + chinese + "||" + english + "||\n";
}

void HomeRules::Start() {
    // The running game has to end before the tables under it are exchanged.
    Frame::End();
    KillGame();
    // The first line is a header, so Rows takes data rows alone.
    for (const auto& [table, rows] : tables_) Assets::Override("CSV/" + table, "header\n" + rows);
    Assets::Override("Finally", texts_);
    StartRules();
}

void HomeRules::SpeakChinese() {
    DataManager::data().LanguageChoose = 0;
    ReplaceByLanguage::Language_();
}

double HomeRules::Held(const std::string& item_id) {
    const Ref<Item> stack = DataManager::GetItem(item_id);
    // An item that the player does not have counts as 0.
    return stack ? stack->num : 0;
}

void HomeRules::Give(const std::string& item_id, double count) { DataManager::AddItem(ItemOf(item_id, count)); }

testing::Matcher<std::string> HomeRules::TextOf(const std::string& key) { return testing::Eq(Language::Get(key)); }
