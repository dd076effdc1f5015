/*
 * Uses items on the map, in a fight and at home, and checks the effect, the message and whether
 * the piece is spent. The fixture's helpers pack one piece, set the state that the place of use
 * requires and hand over the bag's own object. A use in battle also ends the hero's turn, while a
 * refused one keeps both the piece and the turn. The fight tests further check that the fight
 * resumes exactly once after an item.
 */
#include "items/item_use.h"

#include <cmath>

#include <gmock/gmock.h>

#include "battle/damage.h"
#include "battle/scheduler.h"
#include "core/language.h"
#include "core/player_data.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "items/inventory.h"
#include "support/sandbox.h"
#include "support/staged_fight.h"

namespace {

using testing::ElementsAre;

class UsingItems : public StagedFight {
protected:
    // Hands over the bag's own last piece, as a quick-use slot does.
    const Item& Packed(const std::string& id) {
        // The reference points at the piece in the bag, which a successful use removes, so the
        // tests ask about it afterwards by id and not through this reference.
        Pack(id, 1);
        return *DungeonManager::GetItem(id);
    }

    bool UseInBattle(const std::string& id, const Fighter& taker = nullptr) {
        // The turn is given back to the hero before each use, which lets one test use several
        // items in a row.
        state.playerTurn = true;
        state.heroTimeline[0] = 1e6;
        const bool used = ItemManager::UseItemInBattle(Packed(id), hero, taker);
        // Sequences started by the use are stopped, so the fight does not run on between two
        // checks.
        state.sequences.StopAll();
        // Piece and turn go together: a successful use must take both, and a refused one must
        // leave both.
        EXPECT_NE(DungeonManager::IfHaveItem(id), used);
        EXPECT_NE(state.playerTurn, used);
        return used;
    }

    bool UseOnMap(const std::string& id, const Fighter& taker) {
        state.fighting = false;
        return ItemManager::UseItemInDungeon(Packed(id), taker);
    }
};

TEST_F(UsingItems, PotionsOnTheMap) {
    struct Case {
        const char* id;
        double health, tripled_health, mana;
    };
    // Health is what the taker gains from 1 HP. Tripling stops at 99999, so 70000 becomes 99999
    // and not 210000, and mana is not tripled at all.
    const Case cases[] = {
        {"Item_BA_13", 30000, 90000, 0}, {"Item_BA_15", 70000, 99999, 0}, {"Item_BA_16", 99999, 99999, 0},
        {"Item_BA_27", 20000, 60000, 0}, {"Item_BA_28", 500, 1500, 0},    {"Item_BA_25", 0, 0, 800},
        {"Item_BA_26", 0, 0, 1000},      {"Item_BA_34", 0, 0, 20},
    };
    doll->H_maxMp = 1000;
    for (const bool tripled : {false, true}) {
        // The dream item is added after the first pass is done, so the same table runs once
        // without it and once with it.
        if (tripled) DungeonManager::data().D_DreamItems.push_back(New<DreamItem>("DItem_1", 1));
        for (const auto& [id, health, tripled_health, mana] : cases) {
            doll->HP = 1;
            doll->MP = 0;
            EXPECT_TRUE(UseOnMap(id, doll));
            EXPECT_EQ(doll->HP - 1, tripled ? tripled_health : health) << id;
            EXPECT_EQ(doll->MP, mana) << id;
        }
    }
    EXPECT_TRUE(DungeonManager::data().D_items.empty());
}

TEST_F(UsingItems, TonicsRaiseTheRunsAttributes) {
    // Half of the hero's own DEX, rounded down, is added to the run's 100. It is worked out before
    // the tonic is used.
    const double gain = std::floor(DataManager::CurHero().DEX() * 0.5);
    EXPECT_TRUE(UseOnMap("Item_DU_4", hero));
    EXPECT_EQ(DungeonManager::data().D_DEX, 100 + gain);
    EXPECT_FALSE(UseOnMap("Item_BA_17", hero));
    EXPECT_EQ(log->toasts.back(), Language::Get("info_20"));
}

TEST_F(UsingItems, RevivesNeedAFallenTaker) {
    doll->HP = 0;
    doll->H_maxHp = 1001;
    EXPECT_TRUE(UseInBattle("Item_BA_40", doll));
    // The doll gets 30% of its maximum back, rounded down: 1001 gives 300. Being on its feet
    // again, it makes the next revive fail.
    EXPECT_EQ(doll->HP, 300);
    EXPECT_FALSE(UseInBattle("Item_BA_39", doll));
    EXPECT_EQ(log->toasts.back(), Language::Get("info_19"));
}

TEST_F(UsingItems, BattleEffects) {
    hero->P_DEF = foe->P_DEF = 100;
    hero->M_DEF = 50;
    UseInBattle("Item_BA_12");
    EXPECT_EQ(hero->P_DEF, 180);
    // The tonic raises both defences by 80%: 100 to 180 and 50 to 90. The next item builds on that
    // result, 90 × 1.5 = 135, so the order of these uses matters.
    EXPECT_THAT(log->toasts.back(), testing::ContainsRegex("180.*90"));
    UseInBattle("Item_BA_3");
    EXPECT_EQ(hero->M_DEF, 135);
    UseInBattle("Item_BA_19");
    EXPECT_EQ(GameManager::Battle_GetPhysicAtt(*hero), 300);
    UseInBattle("Item_BA_0");
    EXPECT_EQ(foe->P_DEF, 20);
    UseInBattle("Item_BA_7");
    EXPECT_EQ(Lost(other_foe), 20000);
    UseInBattle("Item_BA_13", doll);
    // The hero gains 30000 although the doll was named as the taker; a gain shows as a negative
    // loss.
    EXPECT_EQ(Lost(hero), -30000);
    EXPECT_FALSE(UseInBattle("Item_DU_0"));

    const size_t turns = log->actors.size();
    UseInBattle("Item_BA_1");
    EXPECT_FALSE(state.fighting);
    // The item ends the fight, so nobody may act after it.
    EXPECT_EQ(log->actors.size(), turns);
}

TEST_F(UsingItems, InAFightItemsWaitForTheHerosChoiceAndContinueTheFightOnce) {
    GameManager::StartOneRoundBattle();
    // The fight has begun but the hero has no choice open yet, so both ways of using an item are
    // refused.
    EXPECT_FALSE(ItemManager::UseItemInBattle(Packed("Item_BA_28"), hero, hero));
    EXPECT_FALSE(ItemManager::UseItemInDungeon(Packed("Item_DU_7"), hero));
    RunToHeroChoice();

    state.doll_skill = true;
    EXPECT_TRUE(ItemManager::UseItemInBattle(Packed("Item_BA_28"), hero, hero));
    RunToHeroChoice();
    // One full round follows the item. If the fight were continued twice, further actors would
    // show up in this list.
    EXPECT_THAT(log->actors, ElementsAre(hero, doll, foe, other_foe, hero));

    // A doll's skill bar left for an item is forgotten, also when the item leaves the choice open.
    state.doll_skill = true;
    EXPECT_TRUE(ItemManager::UseItemInDungeon(Packed("Item_DU_7"), hero));
    EXPECT_EQ(DungeonManager::data().D_san, 20);
    EXPECT_TRUE(state.playerTurn);
    EXPECT_FALSE(state.doll_skill);
    EXPECT_EQ(log->bar_resets, 1);
}

TEST_F(UsingItems, FoodFeedsTheCat) {
    const Item meal("CatFood_1", 3, ItemType::AtHome, 1);
    // None are held yet, so this use only brings the "not enough" message. The second one gets the
    // inventory's own stack and eats all three pieces for 150 experience.
    ItemManager::UseItemAtHome(meal);
    DataManager::AddItem(meal);
    ItemManager::UseItemAtHome(*DataManager::GetItem(meal.id));
    EXPECT_FALSE(DataManager::IfHaveItem(meal.id));
    EXPECT_EQ(log->toasts.front(), Language::Get("item_not_enough"));
    EXPECT_EQ(log->toasts.back(), Language::Get("cat_exp") + " +150");
}

}  // namespace
