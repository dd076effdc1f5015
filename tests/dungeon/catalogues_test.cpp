/*
 * Checks what the dungeon catalogues answer for a dream: names and indexes, monster ids and
 * levels, finished monsters, and dream items with their buffs. The tests share one fixture; the
 * aliases merely give it a different suite name per subject. They change the dream, gear or luck
 * directly in the run and game data, so a value must be set before the call that depends on it.
 */
#include <cmath>
#include <tuple>

#include "dungeon/dream_items.h"
#include "dungeon/dreams.h"
#include "dungeon/monsters.h"
#include "heroes/hero_stats.h"
#include "in_a_run.h"

namespace {

using namespace DungeonManager;
using Dreams = InARun;
using Monsters = InARun;
using DreamItems = InARun;

TEST_F(Dreams, AnswerFromTheirRow) {
    EXPECT_EQ(GetDunName("Dungeon_7"), "1-8");
    EXPECT_EQ(GetDunName("Dungeon_test"), "1-1");
    EXPECT_EQ(GetDunName("Dungeon_-5"), "null");
    EXPECT_EQ(GetDungeonSimpleIndex("Dungeon_-1"), 0);
    EXPECT_EQ(GetMonsterID("Dungeon_0", 3, RoomType::BossRoom), "Mon_Boss");
    // The room type alone does not bring the boss: on floor 2 a boss room gets another monster,
    // and on floor 3, the last of this dream, the boss.
    EXPECT_EQ(GetMonsterID("Dungeon_0", 2, RoomType::BossRoom), "Mon_Feeble");
    EXPECT_EQ(GetMonsterID("Dungeon_0", 3, RoomType::EliteRoom), "Mon_Elite");
    game().curHard = 2;
    EXPECT_EQ(Get_dungeon_power_index("Dungeon_9"), 30 * 4 * 9);
}

TEST_F(Dreams, DrawMonsterLevelsBetweenTheFloorsBounds) {
    // Floor 3 of 50 at hard index 2: √(20² + 50²) × 2 − 10 = 97.7 and √(28² + 50²) × 2 − 10 = 104.6.
    Enter("Dungeon_9", 3);
    FixLuck(0);
    // 98 and 104 are the lowest and highest whole levels that fit between 97.7 and 104.6.
    EXPECT_EQ(Get_monster_lvl(), 98);
    FixLuck(1);
    EXPECT_EQ(Get_monster_lvl(), 104);
    game().dreamID = "Dungeon_-1";
    // Luck is still at its highest, so the 1 comes from the dream and not from a low draw.
    EXPECT_EQ(Get_monster_lvl(), 1);
}

TEST_F(Monsters, ScaleWithRoomGearAndPlaceOnTheMap) {
    using enum RoomType;
    // The results are compared exactly. The long factor is 0.3 stored as a float and widened to
    // double; a plain 0.3 would not match.
    const std::tuple<const char*, RoomType, bool, double, double, ElementTag> cases[] = {
        // dream, room, geared, health, attack, element
        {"Dungeon_0", MonsterRoom, false, 303, 63, ElementTag::None},
        {"Dungeon_9", EliteRoom, false, 303, 42, ElementTag::Fire},
        {"Dungeon_9", BossRoom, false, 202, 29, ElementTag::Fire},
        {"Dungeon_9", BossRoom, true, 202, 42, ElementTag::Fire},
        {"Dungeon_24", EliteRoom, false, 303, 42, ElementTag::None},
        {"Dungeon_-1", EliteRoom, false, 151.5, 42 * 0.30000001192092896, ElementTag::None},
        {"Dungeon_39", EliteRoom, false, 303 * 35, 42 * 22, ElementTag::Fire},
        {"Dungeon_45", EliteRoom, false, 303 * 53 * 10, 42 * 34 * 6, ElementTag::Fire},
    };
    for (const auto& [dream_id, type, geared, health, attack, element] : cases) {
        SCOPED_TRACE(dream_id + (" " + EnumName(type)));
        game().dreamID = dream_id;
        // The slot is cleared for ungeared cases too, because the run lives through the whole loop
        // and a sword left from an earlier case would raise the attack, as it does for the boss
        // from 29 to 42.
        run().D_equipOnBody[3] = geared ? FoundSword() : nullptr;
        const Ref<HeroInDungeon> monster = MonsterManager::GetAMonster("Mon_Sample", 2, type);
        EXPECT_EQ(monster->HP, health);
        EXPECT_EQ(monster->M_ATK, attack);
        EXPECT_EQ(monster->ele_tag, element);
        EXPECT_EQ(monster->DOG_R, 20);
        EXPECT_EQ(monster->P_DEF, 6);
        EXPECT_EQ(monster->M_DEF, 9);
        EXPECT_EQ(monster->skillList.size(), 1);
    }
}

TEST_F(Monsters, KeepPaceWithTheHero) {
    const auto speed = static_cast<float>(DataManager::GetStatusNumTotal(StatType::SPE, false));
    FixLuck(0);
    // With a tiny scale, luck moves the speed from 0.3 to 1.5 times the hero's. A huge scale ends
    // at twice the hero's speed, even on the lowest draw.
    EXPECT_EQ(MonsterManager::GetAMonster("Mon_Sample", 0.01, RoomType::EliteRoom)->SPE, 0.3f * speed);
    EXPECT_EQ(MonsterManager::GetAMonster("Mon_Sample", 1e6, RoomType::EliteRoom)->SPE, 2 * speed);
    FixLuck(1);
    EXPECT_EQ(MonsterManager::GetAMonster("Mon_Sample", 0.01, RoomType::EliteRoom)->SPE, 1.5f * speed);
}

TEST_F(DreamItems, CarryTheirBuffUntilTheirFloorsRunOut) {
    const Ref<DreamItem> item = DreamItemManager::GrantRandomDreamItem();
    ASSERT_EQ(item->buffs.size(), 1);
    EXPECT_EQ(item->buffs[0]->id, BuffType::DmgInc);
    EXPECT_EQ(item->buffs[0]->num, 1.5);
    EXPECT_EQ(item->buffs[0]->chance, 80);
    run().D_DreamItems.push_back(New<DreamItem>("DItem_endless", 0));

    // The granted item survives the first change of floor and is gone after the second. The one
    // built with 0 outlives both, so zero does not count as run out.
    GameManager::GoToNextLevel();
    EXPECT_TRUE(IfHaveDreamItem("DItem_0"));
    GameManager::GoToNextLevel();
    EXPECT_FALSE(IfHaveDreamItem("DItem_0"));
    EXPECT_TRUE(IfHaveDreamItem("DItem_endless"));
}

}  // namespace
