#include "battle/damage.h"

#include <gmock/gmock.h>

#include "battle/buffs.h"
#include "battle/hit.h"
#include "battle/kills.h"
#include "battle/skill_catalogue.h"
#include "battle/threat.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/random.h"
#include "support/staged_fight.h"

namespace {

using enum BuffType;
using namespace GameManager;
using testing::ElementsAre;

class Damage : public StagedFight {
protected:
    // What a physical hit takes off the taker.
    static double Hit(const Fighter& giver, const Fighter& taker, double damage,
                      ElementTag element = ElementTag::None) {
        const double before = taker->HP;
        Battle_Attack(giver, taker, damage, DamageType::Physical, element);
        return before - taker->HP;
    }
};

TEST_F(Damage, GuardsElementDefenceAndShieldApplyInTurn) {
    foe->P_DEF = 30;
    EXPECT_EQ(Hit(hero, foe, 100), 70);
    EXPECT_EQ(Hit(hero, foe, 10), 1);
    AddBuff(*foe, "", Defence, 1, 0.5);
    AddBuff(*foe, "", DefenceByValue, 1, 20);
    foe->SHE = 40;
    EXPECT_EQ(Hit(hero, foe, 240, ElementTag::Fire), (240 * 0.5 - 20) * 1.5 - 30 - 40);
    EXPECT_EQ(log->floated.back(), "Weak spot\n-120");
    EXPECT_EQ(foe->SHE, 0);

    AddBuff(*foe, "", Immute, 1);
    EXPECT_EQ(Hit(hero, foe, 9999), 1);
    foe->SHE = 40;
    EXPECT_EQ(Battle_ChangeHP(foe, -100), -100);
    EXPECT_EQ(foe->SHE, 40);
    EXPECT_EQ(data().damageDeal, 70 + 1 + 120 + 1 + 100);
}

TEST_F(Damage, AttackValuesMultiplyTheirBuffs) {
    AddBuff(*hero, "", PDmgInc, 1, 2);
    AddBuff(*hero, "", MDmgDec, 1, 0.5);
    AddBuff(*hero, "", ReInATK, 2);
    AddBuff(*hero, "", ReInATK2, 1);
    EXPECT_EQ(Battle_GetPhysicAtt(*hero), 100 * 2 * 3 * 6);
    EXPECT_EQ(Battle_GetMagicAtt(*hero), 200 * 0.5 * 3 * 6);

    Teach(foe, SkillType::Skill_MonBuff6);
    EXPECT_EQ(Battle_GetMagicAtt(*foe), 400);
    DataManager::CurHero().skillList.push_back(SkillManager::GetSkillByID("Skill_Pressure"));
    EXPECT_EQ(Battle_GetPhysicAtt(*foe), 110);
}

TEST_F(Damage, LuckIsRolledAgainstPercentages) {
    hero->CRI_R = foe->DOG_R = 30.5;
    hero->CRI = 2;
    FixRolls(31);
    EXPECT_EQ(Hit(hero, foe, 100), 100);
    FixRolls(30);
    EXPECT_EQ(Hit(hero, foe, 100), 0);
    GiveBlessing("Bless_hit100");
    EXPECT_EQ(Hit(hero, foe, 100), 200);

    GiveBlessing("Bless_Reckless");
    FixRolls(50);
    EXPECT_EQ(Hit(hero, foe, 100), 1);
    FixRolls(51);
    EXPECT_EQ(Hit(hero, foe, 100), 500);

    GiveBlessing("Bless_DodgeCombo");
    hero->DOG_R = 85;
    Hit(foe, hero, 100);
    Hit(foe, hero, 100);
    EXPECT_EQ(hero->DOG_R, 90);
    ASSERT_EQ(hero->buffList.size(), 1u);
    EXPECT_EQ(hero->buffList[0]->num, 10);
    // The step was cut to 5 at the limit, and only that comes off when it ends.
    for (int round = 0; round < 4; ++round) Battle_BuffCheckout(hero);
    EXPECT_THAT(hero->buffList, testing::IsEmpty());
    EXPECT_EQ(hero->DOG_R, 85);
}

// Nothing reseeds the generator from the clock, so the blows and aims of a single moment are not all alike.
TEST_F(Damage, RollsOfOneMomentDiffer) {
    Random::Seed(7);
    foe->DOG_R = 50;
    int misses = 0;
    for (int i = 0; i < 200; ++i) misses += Hit(hero, foe, 100) == 0;
    EXPECT_THAT(misses, testing::AllOf(testing::Gt(60), testing::Lt(140)));

    hero->THREAT = doll->THREAT = 50;
    int at_hero = 0;
    for (int i = 0; i < 200; ++i) at_hero += Battle_GetATarget(state.heroesInBattle, TargetSearch::ByThreat) == hero;
    EXPECT_THAT(at_hero, testing::AllOf(testing::Gt(60), testing::Lt(140)));
}

TEST_F(Damage, InstantKillsSpareTheBoss) {
    state.fightRoomType = RoomType::BossRoom;
    DungeonManager::data().D_DreamItems.push_back(New<DreamItem>("DItem_11", 1));
    EXPECT_EQ(Hit(hero, foe, 100), 100);
    EXPECT_EQ(Hit(foe, hero, 100), 100);
    EXPECT_EQ(Hit(other_foe, doll, 100), kStartHp);
    DungeonManager::data().D_DreamItems.clear();

    AddBuff(*hero, "", NonBossKill, 1);
    EXPECT_EQ(Hit(hero, foe, 100), 100);
    EXPECT_EQ(Hit(hero, other_foe, 100), kStartHp);
    AddBuff(*hero, "", HPKill, 1);
    Hit(hero, foe, 100);
    EXPECT_EQ(foe->HP, 0);
    EXPECT_EQ(DungeonManager::data().D_san, 12);
}

TEST_F(Damage, OnHitEffects) {
    GiveBlessing("Bless_HpFromHit");
    GiveBlessing("Bless_burn");
    AddBuff(*hero, "", SuckATK, 1, 0.25);
    AddBuff(*hero, "", AOE, 1, 0.5);
    AddBuff(*hero, "", WaterATK, 1, -7);
    AddBuff(*foe, "", DmgReflect, 1, 40);
    EXPECT_EQ(Hit(hero, foe, 100), 107);
    EXPECT_EQ(Lost(other_foe), 50);
    EXPECT_EQ(Lost(hero), 40 - 1000 - 25);
    EXPECT_EQ(foe->GetBuffWithID(Burning)->num, -50);
}

TEST_F(Damage, LifeStealCountsOverkillAndTheLastKillLeavesThreatSound) {
    state.monstersInBattle[2] = nullptr;
    AddBuff(*hero, "", SuckDamage, 1, 0.5);
    foe->HP = 1;
    hero->THREAT = 30;
    Hit(hero, foe, 1000);
    EXPECT_EQ(Lost(hero), -500);
    EXPECT_EQ(hero->THREAT, 30);
}

TEST_F(Damage, WoundsRouseFuryOnceAndPayCoinsUpToALimit) {
    GiveBlessing("Bless_Fury");
    GiveBlessing("Bless_CoinFromHurt");
    for (int i = 0; i < 30; ++i) Hit(foe, hero, 1000);
    EXPECT_EQ(Battle_GetPhysicAtt(*hero), 200);
    EXPECT_EQ(DungeonManager::data().D_coins, 1000);
}

TEST_F(Damage, AShelteredBossIsSafeWhileAnEscortLives) {
    Teach(foe, SkillType::Skill_MonBuff5);
    EXPECT_EQ(Hit(hero, foe, 100), 0);
    other_foe->HP = 0;
    EXPECT_EQ(Hit(hero, foe, 100), 100);
}

TEST_F(Damage, AKillPaysEveryReward) {
    for (const char* id :
         {"Bless_hpFromKill", "Bless_sanFromKill", "Bless_KillCoolDown", "Bless_KillForDmg", "Bless_KillForTurn"}) {
        GiveBlessing(id);
    }
    const Ref<Skill> skill = Teach(hero, SkillType::Skill_Slash);
    AddBuff(*hero, "", Kill_mp, 1, 600);
    AddBuff(*hero, "", Kill_cd, 1, 2);
    AddBuff(*hero, "", SanRecover, 1, 1);
    foe->HP = 0;
    FixRolls(29);
    Battle_AfterAttackCheck(hero, foe);
    EXPECT_EQ(Lost(hero), -20000);
    EXPECT_EQ(hero->MP, 1100);
    EXPECT_EQ(skill->coolDownLeft, -3);
    EXPECT_EQ(DungeonManager::data().D_san, 17);
    EXPECT_EQ(Battle_GetPhysicAtt(*hero), 150);
    EXPECT_EQ(state.heroTimeline[0], 101);
    EXPECT_FALSE(state.monstersInBattle[0]);
    EXPECT_EQ(data().monsterKilled, 1);

    AddBuff(*doll, "", Revive, 1, 0.3);
    doll->HP = 0;
    Battle_AfterAttackCheck(other_foe, doll);
    EXPECT_EQ(doll->HP, 30000);
}

TEST_F(Damage, OnlyTheHerosUnknownSkillsUseUpScrolls) {
    Pack("Skill_Slash", 2, ItemType::Scroll);
    const Ref<Skill> own = Teach(hero, SkillType::Skill_Slash);
    GiveBlessing("Bless_lessCoolDown");
    Battle_SkillCost(own, hero);
    EXPECT_EQ(own->coolDownLeft, 2);
    EXPECT_EQ(hero->MP, 490);
    Battle_SkillCost(own->Copy(), foe);
    EXPECT_EQ(DungeonManager::GetItem("Skill_Slash")->num, 2);

    GiveBlessing("Bless_skillMaster");
    FixRolls(30);
    Battle_SkillCost(own->Copy(), hero);
    EXPECT_EQ(DungeonManager::GetItem("Skill_Slash")->num, 1);
    EXPECT_EQ(hero->MP, 490);
}

TEST_F(Damage, BuffsOfAKindCombineAndEndlessOnesStay) {
    AddBuff(*foe, "", Burning, 3, -30);
    AddBuff(*foe, "", DmgInc, kEndlessRounds, 2);
    AddBuff(*foe, "", Burning, 1, -10);
    const std::vector<Buff> combined = Battle_get_combined_buffs(*foe);
    ASSERT_EQ(combined.size(), 2u);
    EXPECT_EQ(combined[0].num, -10);
    EXPECT_EQ(combined[0].roundsLeft, 3);

    Teach(foe, SkillType::Skill_MonBuff3);
    std::vector<size_t> left;
    for (foe->round = 18; foe->round < 22; ++foe->round) {
        Battle_BuffCheckout(foe);
        left.push_back(foe->buffList.size());
    }
    EXPECT_THAT(left, ElementsAre(2, 2, 1, 1));
    EXPECT_NEAR(foe->SPE, 110.25, 1e-9);
}

TEST_F(Damage, ThreatDecidesWhomMonstersAimAt) {
    UpdateThreat(hero, 20000, 10000);
    EXPECT_EQ(hero->THREAT, 15);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Battle_GetATarget(state.heroesInBattle, TargetSearch::ByThreat), hero);
    UpdateThreat(hero, 1e300, 0);
    EXPECT_EQ(hero->THREAT, 100);
    DecreaseThreat();
    doll->THREAT = 20;
    EXPECT_TRUE(IfAggro(0));
    doll->THREAT = 21;
    EXPECT_FALSE(IfAggro(0));
    hero->HP = 0;
    EXPECT_EQ(Battle_GetATarget(state.heroesInBattle, TargetSearch::ByThreat), doll);
}

}  // namespace
