/*
 * Pins the arithmetic of hero figures to worked numbers: formulas by class, the bonuses and
 * blessings laid on top, worn equipment, and the costs and caps of levelling. Small helpers write
 * skills, equipment lines and blessings straight into the shared player and run data, and the rule
 * functions read them from there. What a test sets stays in force for its later checks, so the
 * order of lines inside a test matters.
 */
#include "heroes/hero_stats.h"

#include <tuple>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "companions/companion_gates.h"
#include "companions/orvulan.h"
#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/dream_economy.h"
#include "dungeon/run.h"
#include "heroes/power_index.h"
#include "support/rules.h"

namespace {

using namespace DataManager;
using enum StatType;

// Appends without looking for an entry of the same type, so a test calls it once for each skill.
// The level is set on the entry just added.
void Learn(SkillType skill, int level) {
    CurHero().skillList.push_back(New<Skill>(skill, 0, 0));
    CurHero().skillList.back()->level = level;
}

// The piece carries one VIT line and no position of its own; the test decides its slot by where it
// puts it.
Ref<Equipment> Piece(double vit) {
    auto piece = New<Equipment>("piece");
    piece->E_AttributeList.push_back({"VIT", AttrType::VIT, vit, "1-1"});
    return piece;
}

// Blessings go to the run's hero, not to CurHero(). Holding the same one again adds another entry.
void Hold(const char* blessing) { DungeonManager::data().hero->BlessList.push_back(New<Bless>(blessing, 0)); }

// What a formula gives a class's hero for a statistic, from one set of attributes.
struct FormulaCase {
    int hero_class;
    StatType stat;
    double value;
};

// Sets the current hero's class for each case and leaves it at the last one, so a caller that goes
// on must set the class it needs. The factor holds a multiplier common to the whole table: a value
// of 80 with factor 1.1 expects 88.
void ExpectFormula(double (*formula)(StatType, const Attributes&), const Attributes& attributes,
                   std::initializer_list<FormulaCase> cases, double factor = 1) {
    for (const auto [hero_class, stat, value] : cases) {
        CurHero().HeroClass = hero_class;
        EXPECT_NEAR(formula(stat, attributes), value * factor, 1e-9) << hero_class << EnumName(stat);
    }
}

TEST(HeroStats, BaseAttributesRoundInSinglePrecision) {
    EXPECT_EQ(HeroData::GetAttributeForHeroIndex(1, AttrType::VIT, 1, 1), 72);
    EXPECT_EQ(HeroData::GetAttributeForHeroIndex(1, AttrType::LUC, 1, 1), 39);
    EXPECT_EQ(HeroData::GetAttributeForHeroIndex(3, AttrType::VIT, 10, 3), 480);
    EXPECT_EQ(HeroData::GetAttributeForHeroIndex(-1, AttrType::SPI, 1, 1), 11);
}

TEST(HeroStats, ClassFormulas) {
    Learn(SkillType::Skill_Speed, 1);
    Learn(SkillType::Skill_MAttack, 6);
    // Attributes this large reach the bounds: class 0 gets 80 for DOG_R here, while the share in
    // the next test, from the same attributes, is 141.
    ExpectFormula(GetStatusNum, {1, 10, 100, 1000, 20000},
                  {{0, DOG_R, 80},
                   {1, M_ATK, 6629.3},
                   {2, SPE, 1360},
                   {6, SPE, 1260},
                   {6, DOG_R, 60},
                   {7, CRI, 42.5004},
                   {7, Max_HP, 38349},
                   {8, CRI_R, 100},
                   {5, CRI, 0},
                   {9, Max_HP, 0}},
                  1.1);
}

// A change of points is worth the formula without the base that the figure it changes already holds, and without
// the bound, which belongs to the whole figure.
TEST(HeroStats, AShareOfPointsHasNoBaseAndNoBound) {
    ExpectFormula(GetStatusShare, {1, 10, 100, 1000, 20000},
                  {{0, CRI, 41.0004}, {0, DOG_R, 141}, {8, CRI_R, 1030}, {5, CRI, 0}}, 1.1);

    // At star 3, with the knacks of the mage (level 4) and of the runner (level 2), which no other class has.
    CurHero().Star = 3;
    Learn(SkillType::Skill_MAttack, 4);
    Learn(SkillType::Skill_Speed, 2);
    ExpectFormula(GetStatusShare, {3, 7, 50, 200, 40},
                  {{1, M_ATK, 308.36},
                   {1, CRI, 1.25073},
                   {4, SPE, 819.39},
                   {4, CRI, 0.07345},
                   {4, CRI_R, 13.52},
                   {2, SPE, 382.2},
                   {6, SPE, 351},
                   {6, DOG_R, 15.6},
                   {7, CRI, 0.36556},
                   {7, M_ATK, 258.96},
                   {8, CRI, 0.47073},
                   {8, SPE, 651.3}});
    // The table above left the hero at class 8. For class 1 the whole CRI figure is 3.20073
    // against a share of 1.25073, so the base that the share leaves out is 1.95 at this star.
    CurHero().HeroClass = 1;
    EXPECT_NEAR(GetStatusNum(CRI, {3, 7, 50, 200, 40}), 3.20073, 1e-9);
}

TEST(HeroStats, BonusesApplyInOrder) {
    EXPECT_EQ(GetStatusNumTotal(Max_HP, false), 424);
    CurHero().talentLvlDict["Talent_Health3"] = 2;
    Learn(SkillType::Skill_HPAdd, 1);
    Learn(SkillType::Skill_StatusUp, 11);
    // The product is about 719.79 and 719 is expected, so the result is not rounded to the nearest
    // whole number.
    EXPECT_EQ(GetStatusNumTotal(Max_HP, false), 719);  // 486 * 1.1 * 1.1 * 1.2 * 1.02
}

TEST(HeroStats, BlessingsCountOnlyInARun) {
    for (const AttrType attr : kAttrTypes) DungeonManager::data().Attribute(attr) = 11;
    for (int i = 0; i < 3; ++i) Hold("Bless_DeathDebt");
    // 53 is an eighth of the 424 expected outside the run, which fits one halving for each of the
    // three copies held.
    EXPECT_EQ(GetStatusNumTotal(Max_HP, true), 53);
    EXPECT_EQ(GetStatusNumTotal(Max_HP, false), 424);

    Hold("Bless_DodgeGamble");
    data().heroList.push_back(New<HeroData>(HeroData{.HeroClass = 2, .Star = 3}));
    EXPECT_DOUBLE_EQ(GetStatusNumTotal(DOG_R, true), 104.5);
}

TEST(HeroStats, WeaponsAndArmourHaveTheirOwnFactors) {
    auto& worn = DungeonManager::data().D_equipOnBody;
    worn[2] = Piece(100);
    // Measured with armour alone, before the skill is learnt, so that it can serve as the unit for
    // the sums below.
    const double one_piece = GetEquipBonusAtt(AttrType::VIT, true);
    worn[0] = Piece(100);
    Learn(SkillType::Skill_DualWeapon, 21);
    // One weapon counts the same as the armour piece even with the skill learnt: 1 + 1 = 2 units.
    EXPECT_EQ(GetEquipBonusAtt(AttrType::VIT, true), 2 * one_piece);
    worn[1] = Piece(100);
    // The second weapon brings the skill into play: the armour gives 1 unit and the two weapons
    // 1.5 each, 4 in all. The blessing below then takes away both weapons and leaves the armour's
    // 1.
    EXPECT_EQ(GetEquipBonusAtt(AttrType::VIT, true), 4 * one_piece);
    Hold("Bless_NoWeapon");
    EXPECT_EQ(GetEquipBonusAtt(AttrType::VIT, true), one_piece);
}

TEST(PowerIndex, APieceKeepsItsPowerOnceItHasRunestoneLines) {
    const Ref<Equipment> piece = CurHero().equipOnBody[0] = Piece(1000);
    EXPECT_EQ(Get_equip_power(piece), 898);  // 7920 * (1650 + 165) / 16000
    // Called for its side effect: it brings the worn piece from one attribute line to six. The
    // slot and the local name refer to the same piece, so the power is then taken with the new
    // lines in place.
    GetEquipBonusAtt(AttrType::VIT, false);
    ASSERT_EQ(piece->E_AttributeList.size(), 6);
    EXPECT_EQ(Get_equip_power(piece), 898);
}

TEST(Progression, CostsAndGates) {
    for (const auto& [level, coins, clips] :
         {std::tuple{1, 613, 0}, {10, 839, 2}, {20, 1652, 4}, {33, 6144, 0}, {39, 12251, 0}, {77, 1222413, 0}}) {
        CurHero().Level = level;
        EXPECT_EQ(GetCostForLvlUpHero(), coins) << level;
        EXPECT_EQ(GetCostOfFragmentForLvlUpHero(), clips) << level;
    }
    for (const auto& [hero_class, cap] : {std::pair{0, 40}, {1, 80}, {4, 500}, {6, 100}, {8, 100}}) {
        CurHero().HeroClass = hero_class;
        EXPECT_EQ(GetHeroMaxLvl(), cap) << hero_class;
    }
    Equipment piece;
    for (const auto& [level, cost] : {std::pair{9, 1000}, {10, 4100}, {100, 30040100}}) {
        piece.E_level = level;
        EXPECT_EQ(GetCostForEquipmentConsume1(piece), cost);
    }
    OrvulanManager::data().Level = 30.9;
    EXPECT_EQ(GetMaxGambleTime(), 7);
    EXPECT_EQ(GetCarryItemNumber(), 16);
    EXPECT_EQ(CalculateLuckAddCoinBasedOnCurrentGetCoinAndLUC_Dex(1000, 99, 0), 0);
    EXPECT_EQ(CalculateLuckAddCoinBasedOnCurrentGetCoinAndLUC_Dex(1000, 0, 10000), 14000);
}

TEST(Progression, SmithExperienceStopsAtTheNeed) {
    // Takes whatever was told before, so that the toasts checked at the end come from the two
    // calls below. The second call finds the need of 60 already met: it adds nothing and gives a
    // message without an amount.
    Told();
    Add_Equip_smith_exp(60);
    Add_Equip_smith_exp(1);
    EXPECT_EQ(CurHero().EquipSmithExp, 60);
    EXPECT_THAT(Told().toasts, testing::ElementsAre(Language::Get("info_239") + " +60", Language::Get("info_240")));
}

}  // namespace
