/*
 * Casts skills on a staged battlefield and checks what they do to health, buffs, statistics, fuel
 * and line-up. Most tests go through Cast and compare Lost, ExpectBuff or a fighter's fields with
 * worked figures; RunOutBuffs then plays enough rounds for timed effects to end and give back what
 * they changed. AttributeRaises uses the same stage with uneven statistics, adds levels 1 and 5
 * and a trip through the save format, and checks that nothing drifts. The casts of a test share
 * their fighters, so the table-driven tests reset health, buffs or statistics between rows.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/monster_lineup.h"
#include "battle/setup.h"
#include "battle/skills/effects.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "dungeon/run.h"
#include "heroes/equip_generation.h"
#include "heroes/hero_stats.h"
#include "support/staged_fight.h"

namespace {

using enum SkillType;
using enum BuffType;
using namespace GameManager;

// Every skill here is cast at level 3.
class Skills : public StagedFight {
protected:
    // Returns the seconds that the skill takes, as Use reports them. Without a target, the skill
    // itself settles whom it reaches.
    double Cast(const Fighter& giver, SkillType skill, const Fighter& target = nullptr) {
        return Use(giver, skill, 3, target);
    }

    // A missing buff ends this helper alone, since ASSERT_TRUE returns from the function it stands
    // in, and the calling test goes on. The stop is needed because the lines below it read through
    // the pointer.
    static void ExpectBuff(const Fighter& unit, BuffType kind, int rounds, double num) {
        const Ref<Buff> buff = unit->GetBuffWithID(kind);
        ASSERT_TRUE(buff) << EnumName(kind);
        EXPECT_EQ(buff->roundsLeft, rounds) << EnumName(kind);
        EXPECT_NEAR(buff->num, num, 1e-9) << EnumName(kind);
    }

    // Each checkout counts one round off, and twenty outlast the longest timed buff expected in
    // these tests, which runs for six.
    static void RunOutBuffs(const Fighter& unit) {
        for (int round = 0; round < 20; ++round) Battle_BuffCheckout(unit);
    }

    // The points stand in the order of AttrType with VIT first, so {140, 0, 0, 0, 0} means 140
    // points of VIT.
    static double PhysicalAttackOf(Attributes points) { return DataManager::GetStatusNum(StatType::P_ATK, points); }
};

TEST_F(Skills, Damage) {
    struct Case {
        SkillType skill;
        // The harm to the foe that was not aimed at is 0 for a skill with a single target; for a
        // sweeping one such as Skill_Slash it equals the target's, 260 each.
        double to_target, to_other, seconds;
    };
    // Harm is rounded up, so a product that a double holds a hair too high costs a point more.
    const Case cases[] = {
        {Skill_HeavyHit, 461, 0, 0.5},       {Skill_HeavyHit2, 1200, 0, 0.5},  {Skill_HeavyHit3, 500, 0, 0.5},
        {Skill_HeavyHit4, 1200, 0, 0.5},     {Skill_Slash, 260, 260, 0.5},     {Skill_SlashStun, 481, 481, 0.5},
        {Skill_SlashStun2, 1160, 1160, 0.5}, {Skill_Slash_M, 2000, 2000, 1.5}, {Skill_FireBall, 1200, 0, 1.5},
        {Skill_Fire, 1200, 0, 1.5},          {Skill_Water, 1200, 0, 1.5},      {Skill_Wind, 1200, 0, 1.5},
        {Skill_PhAtk, 840, 0, 1.5},          {Skill_BurningHit, 881, 0, 1.5},  {Skill_FreezeHit, 2000, 0, 1.5},
        {Skill_SuckHit, 840, 0, 0.5},        {Skill_SuckHit2, 320, 0, 0.5},    {Skill_DoubleHit, 200, 0, 1},
        {Skill_BigHit, 185, 0, 0.5},         {Skill_Dizzy, 185, 0, 1},         {Skill_MonBurnHit, 185, 0, 1},
        {Skill_MonFreezeHit, 370, 0, 1},     {Skill_Poison, 370, 0, 1},        {DollSkill_1, 560, 0, 1.5},
        {DollSkill_6, 324, 0, 1.5},          {DollSkill_8, 560, 560, 1.5},     {DollSkill_10, 870, 0, 2},
        {DollSkill_11, 580, 580, 2},
    };
    for (const auto& [skill, to_target, to_other, seconds] : cases) {
        SCOPED_TRACE(EnumName(skill));
        // Health goes back to kStartHp so that Lost measures this skill alone. The hero's buffs go
        // as well, because a skill may strengthen its caster: DollSkill_10 leaves an endless
        // MDmgInc, which would otherwise still be there for DollSkill_11 in the next row.
        foe->HP = other_foe->HP = kStartHp;
        hero->buffList.clear();
        EXPECT_EQ(Cast(hero, skill, foe), seconds);
        EXPECT_EQ(Lost(foe), to_target);
        EXPECT_EQ(Lost(other_foe), to_other);
    }
}

TEST_F(Skills, BuffsAndStatuses) {
    enum Holder { Giver, Target };
    struct Case {
        SkillType skill;
        Holder holder;
        BuffType kind;
        int rounds;
        double num;
    };
    // A skill that leaves several buffs may have several rows, each with a cast of its own:
    // Skill_TempShield2 is checked once for its Shield of 80000 and once for its HelInc of 200.
    const Case cases[] = {
        {Skill_SlashStun, Target, Stun, 1, 0},
        {Skill_SlashStun2, Target, Stun, 1, 0},
        {Skill_BurningHit, Target, Burning, 5, -200},
        {Skill_FreezeHit, Target, freeze, 3, 30},
        {Skill_Vit100, Giver, VitInc, 6, 140},
        {Skill_Dex100, Giver, DexInc, 4, 140},
        {Skill_Dex200, Giver, DexInc, 3, 240},
        {Skill_Spi100, Giver, SpiInc, 6, 140},
        {Skill_Spi400, Giver, SpiInc, 5, 500},
        {Skill_SpiMP, Giver, SpiInc, 6, 140},
        {Skill_SpiMP, Giver, Kill_mp, 6, 100},
        {Skill_StrCD, Giver, VitInc, 5, 140},
        {Skill_StrCD, Giver, Kill_cd, 5, 1},
        {Skill_HelHP, Giver, HelInc, 6, 140},
        {Skill_HelHP, Giver, Kill_hp, 6, 10000},
        {Skill_AllAttr150, Giver, AllAttr, 4, 0},
        {Skill_AllAttr150, Giver, LucInc, 4, 230},
        {Skill_WeaponHeat, Giver, WeaponAttr, 4, 3},
        {Skill_Battlecry, Giver, ReInATK, 4, 1.4},
        {Skill_Battlecry2, Giver, ReInATK2, 4, 1.2},
        {Skill_SanRecover, Giver, SanRecover, 5, 1},
        {Skill_Immute, Giver, Immute, 4, 0},
        {Skill_DelayHit, Giver, HeavyATK, 2, 12},
        {Skill_TempShield, Giver, Shield, 4, 60000},
        {Skill_TempShield2, Giver, Shield, 4, 80000},
        {Skill_TempShield2, Giver, HelInc, 4, 200},
        {Skill_Sing, Giver, Singing, 4, 70000},
        {Skill_Defence, Giver, DefenceByValue, 2, 54},
        {Skill_WeakPhAtk, Target, PDmgDec, 2, 0.65},
        {Skill_WeakMegAtk, Target, MDmgDec, 2, 0.65},
        {Skill_WeakAtk, Target, DmgDec, 2, 0.75},
        {Skill_WeakPhDef, Target, PDefDec, 2, 3},
        {Skill_WeakMegDef, Target, MDefDec, 2, 3},
        {Skill_WeakSpeed, Target, freeze, 2, 25},
        {Skill_Dizzy, Target, Stun, 1, 0},
        {Skill_MonBurnHit, Target, Burning, 5, -100},
        {Skill_MonFreezeHit, Target, freeze, 3, 30},
        {Skill_Poison, Target, Poison, 3, 0.08},
        {DollSkill_4, Giver, Defence, 3, 0.7},
        {DollSkill_7, Target, WaterATK, 3, -140},
        {DollSkill_8, Giver, SpeInc, 2, 60},
        {DollSkill_9, Giver, Defence, 2, 0.49},
        {DollSkill_9, Giver, DmgReflect, 2, 145},
    };
    // A defence of 9 brings out the rounding of a cut. Skill_WeakPhDef takes 35 per cent, as the
    // fall from 100 to 65 in BuffsChangeStatisticsAtOnce shows; of 9 that is 3.15, and the buff
    // keeps 3.
    hero->P_DEF = hero->M_DEF = foe->P_DEF = foe->M_DEF = 9;
    // This snapshot of the hero is the yardstick for the foe as well. That works only while both
    // start with the same values in the six statistics compared below, so a change to one
    // fighter's figures has to be made to the other's too.
    const HeroInDungeon before = *hero;
    for (const auto& [skill, holder, kind, rounds, num] : cases) {
        SCOPED_TRACE(EnumName(skill));
        Cast(hero, skill, foe);
        ExpectBuff(holder == Giver ? hero : foe, kind, rounds, num);

        // Whatever a buff has changed, it gives back.
        for (const Fighter& unit : {hero, foe}) {
            // The buffs are counted down rather than cleared, because giving back is part of how a
            // buff ends.
            RunOutBuffs(unit);
            EXPECT_THAT(unit->buffList, testing::IsEmpty());
            for (const auto stat : {&HeroInDungeon::P_ATK, &HeroInDungeon::M_ATK, &HeroInDungeon::P_DEF,
                                    &HeroInDungeon::M_DEF, &HeroInDungeon::SPE, &HeroInDungeon::SHE}) {
                EXPECT_NEAR(*unit.*stat, before.*stat, 1e-6);
            }
        }
        *hero = before;
    }
}

TEST_F(Skills, BuffsChangeStatisticsAtOnce) {
    Cast(hero, Skill_Vit100);
    // At level 3 Skill_Vit100 is worth 140 points of VIT, halfway between 100 at level 1 and 180
    // at level 5. They come on top of the 100 that the hero starts with.
    EXPECT_NEAR(hero->P_ATK, 100 + PhysicalAttackOf({140, 0, 0, 0, 0}), 1e-9);
    Cast(hero, Skill_TempShield);
    EXPECT_NEAR(hero->SHE, 60000, 1e-6);
    doll->P_DEF = 100;
    Cast(foe, Skill_WeakPhDef, doll);
    Cast(foe, Skill_WeakSpeed, doll);
    EXPECT_EQ(doll->P_DEF, 65);
    EXPECT_EQ(doll->SPE, 75);
    Cast(doll, DollSkill_8);
    // The raise multiplies what the slowing has left: 75 and 60 per cent more is 120, where adding
    // 60 points would give 135.
    EXPECT_NEAR(doll->SPE, 120, 1e-9);
}

// A defence potion multiplies, a monster's curse cuts an amount: whichever comes first and whichever ends first,
// each gives back what it changed.
TEST_F(Skills, DefenceRaisedAndCutComesBack) {
    // Take P_DEF with the cut first: 100 less 35 is 65, and times 1.5 that is 97.5. The cut lasts
    // two rounds and the raise four, so the 35 comes back first and makes 132.5. Dividing by 1.5
    // would now leave 88.3, whereas taking off the 32.5 that the raise had added gives 100 again.
    for (const bool cut_first : {true, false}) {
        SCOPED_TRACE(cut_first ? "cut first" : "raised first");
        // Emptying the list undoes no change to a statistic, so both defences have to be set
        // afresh.
        hero->buffList.clear();
        hero->P_DEF = 100;
        hero->M_DEF = 40;
        const auto cut = [this] {
            Cast(foe, Skill_WeakPhDef, hero);
            Cast(foe, Skill_WeakMegDef, hero);
        };
        if (cut_first) cut();
        AddDefenceBuff(*hero, "", 4, 1.5);
        if (!cut_first) cut();
        RunOutBuffs(hero);
        EXPECT_THAT(hero->buffList, testing::IsEmpty());
        EXPECT_DOUBLE_EQ(hero->P_DEF, 100);
        EXPECT_DOUBLE_EQ(hero->M_DEF, 40);
    }
}

TEST_F(Skills, AHiddenBuffDoesNotLendItsNameToAShownOne) {
    // Skill_AllAttr150 gives LucInc beside AllAttr, so one cast leaves more buffs than it may
    // show. After combining, just two names may appear, in the order of the casts, and the raise
    // from Skill_Vit100 has to carry its own.
    Cast(hero, Skill_AllAttr150);
    Cast(hero, Skill_Vit100);
    std::vector<std::string> shown;
    for (const Buff& buff : Battle_get_combined_buffs(*hero)) {
        if (buff.show) shown.push_back(buff.name);
    }
    EXPECT_THAT(shown, testing::ElementsAre(Language::Get("Skill_AllAttr150"), Language::Get("Skill_Vit100")));
}

TEST_F(Skills, WeaponHeatCountsOnlyWeapons) {
    const auto weapon = New<Equipment>("Equip_0");
    weapon->E_AttributeList = {{"vit", AttrType::VIT, 10, "1-20"}};
    // The same item fills slots 1 and 2, yet the hero is to gain three times its points and not
    // six times, so just one of the two slots may count.
    DungeonManager::data().D_equipOnBody[1] = DungeonManager::data().D_equipOnBody[2] = weapon;
    const double points = EquipManager::GetAttrList(*weapon).front().num;
    Cast(hero, Skill_WeaponHeat);
    EXPECT_GT(hero->P_ATK, 100);
    EXPECT_NEAR(hero->P_ATK, 100 + PhysicalAttackOf({3 * points, 0, 0, 0, 0}), 1e-9);
}

// Raises of attributes, on a hero of the class whose formulas give something to every statistic, at uneven figures.
class AttributeRaises : public Skills {
protected:
    // Figures such as 123.4 and 1.73 have no exact binary form, so a raise that is added and taken
    // off carelessly leaves a trace for the comparisons to catch.
    AttributeRaises() {
        DataManager::CurHero().HeroClass = 1;
        DataManager::CurHero().Star = 2;
        hero->P_ATK = 123.4;
        hero->M_ATK = 234.5;
        hero->P_DEF = 12.3;
        hero->M_DEF = 23.4;
        hero->SPE = 101.7;
        hero->DOG_R = 17.3;
        hero->CRI = 1.73;
        hero->CRI_R = 41.9;
    }

    // The figures as they come back from the run's file, which keeps fifteen digits.
    void Reload() {
        // Reading the text back makes a new hero, so the fixture's pointer has to move to it;
        // otherwise the rounds that follow would be counted on the old object. If the reading
        // fails, ASSERT_TRUE leaves this function before the run is touched, and the caller
        // carries on with the old hero.
        DungeonManager::Data& run = DungeonManager::data();
        std::optional<DungeonManager::Data> loaded =
            ArchiveManager::ReadSaveStr<DungeonManager::Data>(ArchiveManager::GetSaveStr(run));
        ASSERT_TRUE(loaded);
        run = std::move(*loaded);
        hero = run.hero;
        GameManager::InitHeros();
    }

    // The rows have to follow the order of StatType, because
    // EachRaisesItsAttributeByItsShareForItsRounds turns an index into this table into a StatType.
    // A row out of place would be compared with another statistic's share.
    static constexpr std::pair<const char*, double HeroInDungeon::*> kStatistics[] = {
        {"Max_HP", &HeroInDungeon::H_maxHp}, {"Max_MP", &HeroInDungeon::H_maxMp}, {"P_ATK", &HeroInDungeon::P_ATK},
        {"M_ATK", &HeroInDungeon::M_ATK},    {"P_DEF", &HeroInDungeon::P_DEF},    {"M_DEF", &HeroInDungeon::M_DEF},
        {"SPE", &HeroInDungeon::SPE},        {"DOG_R", &HeroInDungeon::DOG_R},    {"CRI", &HeroInDungeon::CRI},
        {"CRI_R", &HeroInDungeon::CRI_R},
    };
};

TEST_F(AttributeRaises, EveryStatisticIsWhatItWasOnceTheyEnd) {
    const auto weapon = New<Equipment>("Equip_0");
    weapon->E_AttributeList = {{"dex", AttrType::DEX, 7, "1-20"}, {"luc", AttrType::LUC, 9, "1-20"}};
    DungeonManager::data().D_equipOnBody[0] = weapon;
    const HeroInDungeon start = *hero;
    // Eleven skills at two levels, with and without the trip through the file, make 44 cases. Each
    // begins by writing the starting figures through the hero pointer, which also resets the
    // object that Reload has put in place.
    for (const bool reload : {false, true}) {
        for (const SkillType skill :
             {Skill_Vit100, Skill_Dex100, Skill_Dex200, Skill_Spi100, Skill_Spi400, Skill_SpiMP, Skill_StrCD,
              Skill_HelHP, Skill_AllAttr150, Skill_WeaponHeat, Skill_TempShield2}) {
            for (const int level : {1, 5}) {
                SCOPED_TRACE(testing::Message()
                             << EnumName(skill) << " at level " << level << (reload ? ", reloaded" : ""));
                *hero = start;
                Use(hero, skill, level, nullptr);
                // Twice over, so that a second raise meets the first.
                Use(hero, skill, level, nullptr);
                EXPECT_GT(hero->M_ATK, start.M_ATK);  // every attribute counts in it, for this class
                if (reload) Reload();
                RunOutBuffs(hero);
                EXPECT_THAT(hero->buffList, testing::IsEmpty());
                for (const auto& [name, stat] : kStatistics) {
                    // In memory the figures have to agree to the last few binary digits. Fifteen
                    // saved digits allow an error in proportion to the size instead: about 1.2e-10
                    // for 123.4.
                    if (reload) {
                        EXPECT_NEAR(*hero.*stat, start.*stat, 1e-12 * std::abs(start.*stat)) << name;
                    } else {
                        EXPECT_DOUBLE_EQ(*hero.*stat, start.*stat) << name;
                    }
                }
            }
        }
    }
}

// The run's points are 100 in every attribute.
TEST_F(AttributeRaises, EachRaisesItsAttributeByItsShareForItsRounds) {
    const auto weapon = New<Equipment>("Equip_0");
    weapon->E_AttributeList = {{"dex", AttrType::DEX, 7, "1-20"}, {"luc", AttrType::LUC, 9, "1-20"}};
    DungeonManager::data().D_equipOnBody[1] = weapon;
    Attributes worn{};
    // Sums the item's lines by attribute. Skill_WeaponHeat is then expected to add the whole set
    // twice at level 1 and four times at level 5.
    for (const Attr& line : EquipManager::GetAttrList(*weapon)) worn[static_cast<size_t>(line.id)] += line.num;
    // The points are taken by value, so scaling them leaves the worn set unchanged for its next
    // use.
    const auto times = [](Attributes points, double factor) {
        for (double& point : points) point *= factor;
        return points;
    };
    const auto only = [](AttrType attribute, double points) {
        Attributes all{};
        all[static_cast<size_t>(attribute)] = points;
        return all;
    };
    using enum AttrType;
    struct Case {
        SkillType skill;
        int rounds;
        Attributes at_level_1, at_level_5;
    };
    // Steps between levels are even, which ties this table to the level 3 figures in
    // BuffsAndStatuses: Skill_AllAttr150 goes from 150 to 310, so 40 a level, and gives 230 at
    // level 3.
    const Case cases[] = {
        {Skill_Vit100, 6, only(VIT, 100), only(VIT, 180)},
        {Skill_Dex100, 4, only(DEX, 100), only(DEX, 180)},
        {Skill_Dex200, 3, only(DEX, 200), only(DEX, 280)},
        {Skill_Spi100, 6, only(SPI, 100), only(SPI, 180)},
        {Skill_Spi400, 5, only(SPI, 400), only(SPI, 600)},
        {Skill_SpiMP, 6, only(SPI, 100), only(SPI, 180)},
        {Skill_StrCD, 5, only(VIT, 100), only(VIT, 180)},
        {Skill_HelHP, 6, only(HEL, 100), only(HEL, 180)},
        {Skill_AllAttr150, 4, {150, 150, 150, 150, 150}, {310, 310, 310, 310, 310}},
        {Skill_WeaponHeat, 4, times(worn, 2), times(worn, 4)},
        {Skill_TempShield2, 4, only(HEL, 100), only(HEL, 300)},
    };
    const HeroInDungeon start = *hero;
    for (const auto& [skill, rounds, at_level_1, at_level_5] : cases) {
        for (const int level : {1, 5}) {
            SCOPED_TRACE(testing::Message() << EnumName(skill) << " at level " << level);
            *hero = start;
            Use(hero, skill, level, nullptr);
            const Attributes& points = level == 1 ? at_level_1 : at_level_5;
            for (size_t i = 0; i < std::size(kStatistics); ++i) {
                const auto& [name, stat] = kStatistics[i];
                const auto type = static_cast<StatType>(i);
                // A raise during a fight leaves Max_HP and Max_MP alone whichever attribute it is
                // for, so both have to stay exactly where they started.
                const bool moves = type != StatType::Max_HP && type != StatType::Max_MP;
                const double share = moves ? DataManager::GetStatusShare(type, points) : 0;
                EXPECT_NEAR(*hero.*stat, start.*stat + share, 1e-9) << name;
            }
            // A raise of six rounds has to outlast five checkouts and end with the sixth. M_ATK
            // can show this for each skill, as every attribute counts in it for this class, and
            // the margin of 1 is far more than rounding could leave.
            for (int round = 1; round < rounds; ++round) Battle_BuffCheckout(hero);
            EXPECT_GT(hero->M_ATK, start.M_ATK + 1);
            Battle_BuffCheckout(hero);
            EXPECT_THAT(hero->buffList, testing::IsEmpty());
            EXPECT_DOUBLE_EQ(hero->M_ATK, start.M_ATK);
        }
    }
}

TEST_F(AttributeRaises, ChancesStopAtTheirBoundAndComeBackFromIt) {
    DungeonManager::data().D_DEX = 20000;
    hero->CRI_R = 104.5;  // above the bound already, as the gambler's dodge may be
    const HeroInDungeon start = *hero;
    Use(hero, Skill_Dex100, 1, nullptr);
    // The rise from 17.3 stops at the bound, so just 82.7 took effect. That is what has to come
    // back later, even after a reload; taking off the full worth of so much DEX would end below
    // 17.3.
    EXPECT_EQ(hero->DOG_R, 100);
    // Being above the bound already, this one neither rises nor gets pulled down to 100.
    EXPECT_EQ(hero->CRI_R, 104.5);
    Reload();
    RunOutBuffs(hero);
    EXPECT_NEAR(hero->DOG_R, start.DOG_R, 1e-12);
    EXPECT_EQ(hero->CRI_R, 104.5);
    EXPECT_NEAR(hero->CRI, start.CRI, 1e-12);

    // A fall stops at none.
    hero->DOG_R = 5;
    Battle_ChangeAttr(*hero, AttrType::DEX, -20000);
    EXPECT_EQ(hero->DOG_R, 0);
}

TEST_F(AttributeRaises, ABuffSavedBeforeItsGainsWereKeptGivesBackItsPoints) {
    const HeroInDungeon start = *hero;
    Use(hero, Skill_Vit100, 3, nullptr);
    AddDefenceBuff(*hero, "", 2, 1.5);
    // Without its gains a buff has no record of the amounts that it changed, so its end has to
    // work them out from what else it holds, here 140 points of VIT and a factor of 1.5. The
    // defence raise ends after two rounds, while the other is still running.
    for (const Ref<Buff>& buff : hero->buffList) buff->gains.clear();
    RunOutBuffs(hero);
    for (const auto& [name, stat] : kStatistics) EXPECT_NEAR(*hero.*stat, start.*stat, 1e-12) << name;
}

TEST_F(Skills, Heals) {
    // The first three heals are a share of SPI rounded down, whereas harm is rounded up.
    const double spirit = DataManager::GetHeroAtt(AttrType::SPI, true);
    const std::pair<SkillType, double> cases[] = {
        {Skill_Heal, std::floor(spirit * 0.45)},
        {Skill_Heal2, std::floor(spirit * 0.7)},
        {Skill_Heal3, std::floor(spirit * 1.2)},
        {Skill_MonHeal, 35000},
        {Skill_SuckHit, 839},
        {Skill_SuckHit2, 320},
    };
    // Skill_SuckHit and Skill_SuckHit2 have to heal in full even against a DOG_R of 100.
    foe->DOG_R = 100;
    for (const auto& [skill, healed] : cases) {
        hero->HP = kStartHp;
        Cast(hero, skill, foe);
        // Lost turns negative once health is above kStartHp, hence the minus sign.
        EXPECT_EQ(-Lost(hero), healed) << EnumName(skill);
    }
}

TEST_F(Skills, FinishersRewardOnlyKills) {
    // A killed foe leaves its slot, so it is put back before each finisher, with 1 HP so that the
    // blow is sure to kill.
    const auto finish = [this](SkillType skill) {
        state.monstersInBattle[0] = foe;
        foe->HP = 1;
        Cast(hero, skill, foe);
    };
    doll->skillfuel = 80;
    // The foe outlives all four of these, so neither a buff nor fuel may follow.
    for (const SkillType skill : {Skill_Fire, Skill_Water, Skill_Wind, Skill_PhAtk}) Cast(hero, skill, foe);
    EXPECT_THAT(hero->buffList, testing::IsEmpty());
    EXPECT_EQ(doll->skillfuel, 80);

    finish(Skill_Fire);
    // The kill is worth 20 fuel to the doll, and the caster gets none.
    EXPECT_EQ(doll->skillfuel, 100);
    EXPECT_EQ(hero->skillfuel, 0);
    finish(Skill_Wind);
    EXPECT_EQ(hero->SPE, 110);
    EXPECT_EQ(doll->SPE, 110);
    finish(Skill_PhAtk);
    ExpectBuff(hero, DmgInc, kEndlessRounds, 1.1);
    finish(Skill_Water);
    EXPECT_NEAR(hero->P_ATK, 100 + PhysicalAttackOf({110, 110, 110, 110, 110}), 1e-6);
    // The critical multiplier's base is the hero's already, and not given again.
    const auto gained = [](StatType stat) {
        return DataManager::GetStatusNum(stat, {110, 110, 110, 110, 110}) - DataManager::GetStatusNum(stat, {});
    };
    EXPECT_DOUBLE_EQ(hero->CRI, gained(StatType::CRI));
    EXPECT_DOUBLE_EQ(hero->CRI_R, gained(StatType::CRI_R));
}

TEST_F(Skills, StunRollsAgainstItsLevel) {
    // The roll has to fall below the chance, which is 60 at level 3: a 60 misses, while a 59 stuns
    // both foes.
    FixRolls(60);
    Cast(hero, Skill_Stun);
    EXPECT_FALSE(foe->GetBuffWithID(Stun));
    FixRolls(59);
    Cast(hero, Skill_Stun);
    ExpectBuff(foe, Stun, 1, 0);
    ExpectBuff(other_foe, Stun, 1, 0);
}

TEST_F(Skills, TauntsDrawPlainAttacksAndASharedOneWearsOutFaster) {
    hero->THREAT = 100;
    Cast(doll, DollSkill_4, foe);
    Perform(MakeBattleEvent(foe, BattleMsg::kAttack), ActionOrigin::Turn);
    // The doll's Defence of 0.7 turns a blow of 100 into 70. The figure thus shows that the taunt
    // drew the attack, in spite of the hero's THREAT of 100, and that the guard held.
    EXPECT_EQ(Lost(doll), 70);
    EXPECT_EQ(Lost(hero), 0);

    // The first taunt has to go before the second is tried. DollSkill_9 is cast without a target
    // and reaches both foes.
    foe->buffList.clear();
    Cast(doll, DollSkill_9);
    Perform(MakeBattleEvent(foe, BattleMsg::kAttack), ActionOrigin::Turn);
    Perform(MakeBattleEvent(other_foe, BattleMsg::kAttack), ActionOrigin::Turn);
    // This is the doll's DmgReflect, so the attack of other_foe did land on the doll. After these
    // two attacks its Taunt is already used up.
    EXPECT_EQ(Lost(other_foe), 145);
    EXPECT_FALSE(other_foe->GetBuffWithID(Taunt));
}

TEST_F(Skills, ThreeBlowsStopAtAKillAndRefundFuel) {
    doll->skillfuel = 100;
    foe->HP = 150;
    // In the Damage test the three blows take 324 health and 1.5 seconds, so 108 and half a second
    // each. The second blow makes 216, more than the 150 left, and the skill ends after 1 second.
    EXPECT_EQ(Cast(doll, DollSkill_6, foe), 1);
    // The cast costs 10 and the kill returns 40. The result of 130 shows that 100 is no ceiling
    // for fuel.
    EXPECT_EQ(doll->skillfuel, 100 - 10 + 40);
}

TEST_F(Skills, DrainHealsWhoeverIsWorstOffAndThunderboltGrows) {
    doll->HP -= 1000;
    Cast(doll, DollSkill_11);
    // One fighter alone is healed: the doll, being 1000 down, gets the 522, and the unhurt hero
    // gets nothing.
    EXPECT_EQ(Lost(doll), 1000 - 522);
    EXPECT_EQ(Lost(hero), 0);
    Cast(doll, DollSkill_10, foe);
    ExpectBuff(doll, MDmgInc, kEndlessRounds, 1.7);
}

TEST_F(Skills, AWoundedBossChangesFormOnceHoweverOftenItIsQueued) {
    Teach(foe, Skill_MonBuff1);
    foe->round = 4;
    // Both blows wound the boss, as the 200 lost health shows, yet the single toast proves that it
    // changed once. The new form is another object in slot 0 that takes over health and round, so
    // foe no longer stands for the boss from here on.
    Cast(hero, Skill_DoubleHit, foe);
    const Fighter form = state.monstersInBattle[0];
    EXPECT_EQ(form->MonsterID, "Mon_763");
    EXPECT_EQ(form->HP, kStartHp - 200);
    EXPECT_EQ(form->round, 4);
    EXPECT_EQ(log->toasts.size(), 1u);

    // The second form turns into the third below a third of its health.
    form->HP = 0.45 * form->H_maxHp;
    const Ref<BattleEvent> blow = MakeBattleEvent(hero, BattleMsg::kAttack);
    blow->takers->push_back(form);
    // Setting HP runs no skill, so a blow has to follow each time. At 45 per cent the form stays;
    // at 30 it is below a third and gives way to Mon_764. The event can be used twice because its
    // taker is still the form in the slot.
    Perform(blow);
    EXPECT_EQ(state.monstersInBattle[0], form);
    form->HP = 0.3 * form->H_maxHp;
    Perform(blow);
    EXPECT_EQ(state.monstersInBattle[0]->MonsterID, "Mon_764");
}

TEST_F(Skills, TwinsComeBackStrongerEachTime) {
    // An unstrengthened twin for comparison. Each return adds 12 per cent of the plain figure, so
    // the second has 1.24 times as much and not 1.12 × 1.12 = 1.2544. Mon_766 is measured against
    // Mon_765 here, which needs both to have the same plain M_DEF and P_ATK.
    const Fighter plain = SummonMonster("Mon_765", MonsterGroup::Boss);
    Cast(foe, Skill_Yeb);
    EXPECT_EQ(state.monstersInBattle[0]->MonsterID, "Mon_765");
    EXPECT_NEAR(state.monstersInBattle[0]->P_ATK, plain->P_ATK * 1.12, 1e-9);
    Cast(state.monstersInBattle[0], Skill_Nug);
    EXPECT_EQ(state.monstersInBattle[0]->MonsterID, "Mon_766");
    EXPECT_NEAR(state.monstersInBattle[0]->M_DEF, plain->M_DEF * 1.24, 1e-9);
    EXPECT_EQ(state.monstersInBattle[0]->P_ATK, plain->P_ATK);
}

TEST_F(Skills, SpawnIsBornOfItsMotherAndBurstsToHealHer) {
    Cast(foe, Skill_Abhoth);
    EXPECT_EQ(Lost(foe), 1500);
    ASSERT_TRUE(state.monstersInBattle[1]);
    EXPECT_EQ(state.monstersInBattle[1]->MonsterID, "Mon_768");

    Cast(state.monstersInBattle[1], Skill_AbhothSon);
    EXPECT_EQ(Lost(hero), 240);
    EXPECT_EQ(Lost(doll), 240);
    // The mother's health is 48500 after giving birth, and the 5820 is 12 per cent of that; 12 per
    // cent of the full 50000 would be 6000. The spawn is used up and leaves its slot.
    EXPECT_EQ(foe->HP, 48500 + 5820);
    EXPECT_FALSE(state.monstersInBattle[1]);
}

TEST_F(Skills, EscortsTendOrDrainTheirLeader) {
    foe->P_DEF = other_foe->P_DEF = 100;
    Cast(other_foe, Skill_Cthugha);
    // Health rises by 17000 and defence from 100 to 136, both for the leader in slot 0; the caster
    // gets nothing.
    EXPECT_EQ(Lost(foe), -17000);
    EXPECT_EQ(Lost(other_foe), 0);
    EXPECT_NEAR(foe->P_DEF, 136, 1e-9);

    foe->HP = 10000;
    Cast(other_foe, Skill_Nya1);
    EXPECT_EQ(foe->HP, 9600);
    EXPECT_EQ(other_foe->P_DEF, 200);
    Cast(other_foe, Skill_Nya2);
    // The drains take a share of what the leader has left: 4 per cent of 10000 leaves 9600, and
    // then 6 per cent of 9600, which is 576, leaves 9024.
    EXPECT_EQ(foe->HP, 9024);
    ExpectBuff(other_foe, DmgInc, 4, 1.9);

    state.monstersInBattle[0] = nullptr;
    // With slot 0 empty there is no leader to drain, so the skill takes no time at all.
    EXPECT_EQ(Cast(other_foe, Skill_Nya1), 0);
}

TEST_F(Skills, OnlyPassivesHaveNoEffect) {
    const auto is_passive = [](SkillType skill) {
        // The ranges rest on the order of SkillType. A skill with an effect that is inserted
        // inside one of them fails this test, and a new passive outside them has to be added here.
        return (skill >= Hero_Attack_Attack && skill <= Skill_CRIRAdd) ||
               (skill >= Skill_MonBuff3 && skill <= DollSkill_0) || skill == DollSkill_2 || skill == DollSkill_3 ||
               skill == DollSkill_5 || skill == DollBuff_0;
    };
    for (int i = 0; i < EnumCount<SkillType>(); ++i) {
        const auto skill = static_cast<SkillType>(i);
        // Works both ways: a passive may have no effect, and any other skill has to have one under
        // its enumerator's name.
        EXPECT_EQ(FindEffect(EnumName(skill)) == nullptr, is_passive(skill)) << EnumName(skill);
    }
}

}  // namespace
