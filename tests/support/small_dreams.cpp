/*
 * Replaces the shipped tables with small ones and starts the managers on them one by one. The
 * tables refer to each other by id: dreams name monsters and a reward, rewards and the market name
 * items and equipment, and monsters name a skill and an action loop. An id that is renamed or
 * removed in one table must therefore be followed through the others.
 */
#include "support/small_dreams.h"

#include "battle/action_loops.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "dungeon/blessings.h"
#include "dungeon/dream_items.h"
#include "dungeon/market.h"
#include "dungeon/monsters.h"
#include "dungeon/run.h"
#include "economy/drops.h"
#include "engine/assets/assets.h"
#include "engine/base/state.h"
#include "heroes/equip_catalogue.h"
#include "items/item_catalogue.h"
#include "missions/mission_catalogue.h"
#include "support/sandbox.h"

namespace {

// The number after Loot is the count of floors, such as 3 for Dungeon_0 and 50 for Dungeon_9.
// Dungeon_2 has 0 there, and its 3 waves stand two columns further on.
constexpr char kDreams[] = R"(header
Dungeon_0,,1;0,20,Loot,3,1,2>3,0,0,0,0,0,3@Mon_Boss,Mon_Feeble,0,Mon_Elite
Dungeon_1,,1;0,20,Loot,2,0,2,0,0,0,0,0,,Mon_Deadly,0,Mon_Deadly
Dungeon_2,,1;0,20,Loot,0,0,3,0,0,0,0,0,Mon_Boss,Mon_Feeble,0,Mon_Elite
Dungeon_9,,2;0.5,30,Loot,50,4>8,5>9,0,0,0,0,0,,Mon_Feeble,3,Mon_Elite
Dungeon_24,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_25,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_32,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_33,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_39,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_45,,1;0,20,Loot,1,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
Dungeon_-1,,0.1;0,20,Loot,4,0,0,0,0,0,0,0,,Mon_Feeble,0,Mon_Elite
)";

// No dream above names Mon_Sample. It is also the one monster here with a skill, Skill_Defence,
// which OverrideTables defines.
constexpr char kMonsters[] = R"(header
Mon_Feeble,,puff,1,1,,2,0.1,1,0,0,0,0,0,Plain
Mon_Elite,,puff,1,1,,3,0.1,1,0,0,0,0,0,Plain
Mon_Boss,,puff,1,1,,4,0.1,1,0,0,0,0,0,Plain
Mon_Deadly,,puff,1,0,,1e9,1e6,100,0,0,0,0,0,Plain
Mon_Sample,,owl,1.5,2,Skill_Defence,101,21,7,50,3.3,4.6,2,1,Plain
)";

// Loot, the market and Mission_0 name several of these items, so check those tables before taking
// a row out.
constexpr char kItems[] = R"(header
Item_SP_0,,0,5,,,0,0,,0
Item_SP_1,,0,1,,,0,0,,0
Item_SP_62,,0,3,,,0,0,,0
Item_SP_70,,0,3,,,0,0,,0
Item_BA_27,,1,1,,,1,1,0,5
Item_BA_28,,1,1,,,1,1,0,5
Item_DU_7,,2,1,,,1,0,0,5
Item_MAT_1,,3,1,,,0,0,,5
Item_MAT_2,,3,1,,,0,0,,5
CatFood_0,,3,1,,,0,0,,5
)";

// The reward that every dream above names. Its row is one line of the table, so the two pieces
// join without a line break between them.
constexpr char kRewards[] =
    "header\n"
    "Loot,101-1<Equip:Sword>101-1<Item:Item_SP_1*1000/1000,101-1<Item:Item_MAT_1*1/1,101-1<Item:Item_MAT_1*2/2,,"
    "101-1<Item:Item_MAT_2*1/1,101-1<Item:Item_SP_1*1/1,,101-1<Item:Item_MAT_2*7/7,Item:Item_SP_0*25\n";

// The description of the first blessing holds < where a comma would start a new column.
constexpr char kBlessings[] = R"(header
Bless_vitBlessS,,0,1,,,1,1,/,10,Might,A little< but yours
Bless_helBlessS,,0,1,,,1,1,/,10,,
Bless_burn,,-1,0,,,1,1,/,10,,
Bless_ComboHit,,-1,0,,,3,1,/,10,,
Bless_Fury,,-1,1,,,1,5,9,10,,
Bless_IronBody,,-1,0,,,0,1,/,10,,
Skill_FireBall,,-2,1,,,1,1,/,10,,
)";

constexpr char kMarket[] = R"(header
Milk,,Item:Item_BA_28,2,100/200,coin,2/2,10,1
Sword,,Equip:Sword,1,50,gem,2/2,10,1
Die,,Item:Item_SP_62,1,0,ad,1/1,10,1
Late,,Item:Item_MAT_1,1,10,coin,1/1,1000,5
)";

// Both missions are tied to Dungeon_0.
constexpr char kMissions[] = R"(header
Mission_0,,,0,,Boss_Item,Dungeon_0/0,Item_SP_70/1,101,,,,,,
Mission_1,,,0,,Clear_Dungeon,Dungeon_0/0,1,,,,,,,
)";

void OverrideTables() {
    Assets::Override("CSV/Dungeon", kDreams);
    Assets::Override("CSV/Monster", kMonsters);
    Assets::Override("CSV/Item", kItems);
    Assets::Override("CSV/Reward", kRewards);
    Assets::Override("CSV/Bless", kBlessings);
    Assets::Override("CSV/DungeonMarket", kMarket);
    Assets::Override("CSV/Mission", kMissions);
    // Plain is the loop that each monster above ends with.
    Assets::Override("CSV/ActionLoop", "header\nPlain,attack\n");
    Assets::Override("CSV/Skill", "header\nSkill_Defence,,0,0,3,10,,1,1,,,,Guard,,\n");
    Assets::Override("CSV/DreamItem", "header\nDItem_0,,,2,DmgInc/1.5/80\n");
    Assets::Override("CSV/Equip", "header\nSword,,0,1,5/5,,,,,,50,\n");
    Assets::Override("CSV/RedDot", "header\nBag,\n");
    // A bare header leaves these tables without rows, so no shipped row can name an id that the
    // small tables lack.
    for (const char* unused : {"ItemSmith", "FoodSmith", "EquipSmith", "ItemToSkill", "SkillShop"}) {
        Assets::Override(std::string("CSV/") + unused, "header\n");
    }
}

}  // namespace

// The overrides go in before any Init, so that the managers read the small tables and not the
// shipped ones.
void LoadSmallDreams() {
    OverrideTables();
    Language::Init();
    DataManager::Init();
    GameManager::LoadData();
    RedDotManager::Init();
    DungeonManager::Init();
    ItemManager::Init();
    EquipManager::Init();
    BlessManager::Init();
    SkillManager::Init();
    ActLoopManager::Init();
    DreamItemManager::Init();
    MonsterManager::Init();
    MissionManager::Init();
    RewardManager::Init();
    DungeonMarket::Init();
}

void RestartWithSmallDreams() {
    // Ends the frame without moving the clock, so that its save is written before the state is
    // dropped.
    PassTime(0);
    EndScope(Scope::App);
    // Overrides last only until the game ends, so the tables have to be put in place again.
    LoadSmallDreams();
}
