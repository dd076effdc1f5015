/*
 * Checks the numbers behind dolls: the fighter built from a table row, the effect of favour,
 * growth inside a run and the prices of upgrades. DollinDungeon reads level, star, skill level and
 * favour from the Doll and gives a separate fighter, which LvlupInDungeon then changes in place.
 */
#include "companions/dolls.h"

#include <cmath>

#include "companions/doll_fighter.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"
#include "support/home_rules.h"

using namespace DollManager;

namespace {

class Dolls : public HomeRules {
protected:
    Dolls() {
        Rows("Doll",
             "Doll_0,甲,0,1,1,2,100/2.5,10/1,4/0.5,3/0.25,2/0,5/0.1,10/0,,DollSkill_1,20/5,8/1.5,3\n"
             "Doll_1,乙,1,3,1,1,50/1,1/1,1/1,1/1,1/1,1/1,0/0.333,,,,,0");
        Rows("DollFavourBuff", "Doll_0,DollBuff_0,DollBuff_0,Other,Other,DollBuff_0");
        Rows("Skill", "DollSkill_1,抱抱,2,0,2,20,,1,1,,,,Hug,,");
        Start();
    }

    static double Hero(StatType stat) { return DataManager::GetStatusNumTotal(stat, false); }
};

TEST_F(Dolls, AFighterGrowsWithLevelStarAndTheHero) {
    const Ref<Doll> doll = GetDoll("Doll_0");
    doll->lvl = 4;
    doll->star = 3;
    doll->skill_lvl = 3;
    const Ref<HeroInDungeon> fighter = DollinDungeon(doll);

    // Level 4 counts as 24 steps of growth: 100 + 2.5 * 24 is 160, and three stars multiply it by
    // 16. The hero's share is added before rounding; the long factors are 0.4 and 0.2 as floats
    // widened to double.
    EXPECT_EQ(fighter->HP, Round(160 * 16 + 0.4000000059604645 * Hero(StatType::Max_HP)));
    EXPECT_EQ(fighter->M_ATK, Round(16 * 16 + 0.20000000298023224 * Hero(StatType::M_ATK)));
    EXPECT_EQ(fighter->P_DEF, 144);
    EXPECT_EQ(fighter->SPE, 118);
    EXPECT_DOUBLE_EQ(fighter->DOG_R, 23.46);
    EXPECT_EQ(fighter->DmgType, DamageType::Magical);
    EXPECT_EQ(fighter->ele_tag, ElementTag::Wind);
    EXPECT_EQ(fighter->skillList.at(0)->mpCost, 24);
    // Skill level 3 is two steps above the first: 20 + 2 * 5 is 30, and 8 + 2 * 1.5 is 11.
    EXPECT_EQ(fighter->fuel_start, 30);
    EXPECT_EQ(fighter->fuel_recov, 11);
    const double arms = fighter->P_ATK + fighter->M_ATK + 144 + 32;
    // The factor 1.2346 is one plus the dodge rate of 23.46 percent.
    EXPECT_EQ(Get_power_index(*doll), std::floor((118 + fighter->HP * arms) * 1.2346 / 1600));

    EXPECT_TRUE(DollinDungeon(GetDoll("Doll_1"))->skillList.empty());
    EXPECT_EQ(DollinDungeon(nullptr), nullptr);
}

TEST_F(Dolls, EachFifthOfFavourIsAStage) {
    const Ref<Doll> doll = GetDoll("Doll_0");
    const double plain = DollinDungeon(doll)->HP;
    const double once = Round(plain * 1.1);
    const double twice = Round(once * 1.1);
    // A fifth of 12000 is 2400. The third and fourth stages hold another buff, so health stays put
    // from 4800 to 11999, and each gain is rounded before the next one builds on it.
    for (const auto& [favour, hp] :
         {std::pair{2399, plain}, {2400, once}, {4800, twice}, {11999, twice}, {12000, Round(twice * 1.1)}}) {
        doll->favour = favour;
        EXPECT_EQ(DollinDungeon(doll)->HP, hp) << favour;
    }

    doll->favour = 5999;
    // The second argument is favour about to be added: 5999 gives 49 after rounding down, one more
    // gives 50.
    EXPECT_EQ(GetDollFavourPercentage(*doll, 0), 49);
    EXPECT_EQ(GetDollFavourPercentage(*doll, 1), 50);
    AddDollFavour(*doll, 9000);
    EXPECT_EQ(doll->favour, 12000);
}

TEST_F(Dolls, DollsGrowInARunButAFallenOneStaysDown) {
    const Ref<HeroInDungeon> fighter = DollinDungeon(GetDoll("Doll_0"));
    const HeroInDungeon before = *fighter;
    fighter->HP = 0;
    LvlupInDungeon(*fighter, 3);
    // Three levels add the plain growth without the star factor, and fractions are dropped: 7.5
    // becomes 7, 1.5 becomes 1 and 0.75 becomes 0.
    EXPECT_EQ(fighter->H_maxHp, before.H_maxHp + 7);
    EXPECT_EQ(fighter->M_ATK, before.M_ATK + 1);
    EXPECT_EQ(fighter->P_DEF, before.P_DEF);
    EXPECT_EQ(fighter->HP, 0);

    // 35 - 3000 / (100 + 0.333 * 21 * 4) is 11.56; three levels add 0.999 before the rounding.
    const Ref<HeroInDungeon> nimble = DollinDungeon(GetDoll("Doll_1"));
    EXPECT_DOUBLE_EQ(nimble->DOG_R, 11.56);
    LvlupInDungeon(*nimble, 3);
    EXPECT_DOUBLE_EQ(nimble->DOG_R, 12.56);
    EXPECT_EQ(nimble->HP, nimble->H_maxHp);
}

TEST_F(Dolls, Costs) {
    Doll doll("Doll_1");
    EXPECT_EQ(Get_starup_cost(doll), 40);
    doll.star = 0;
    EXPECT_EQ(Get_starup_cost(doll), 6);
    doll.skill_lvl = 4;
    EXPECT_EQ(SkillLvlupStoneCost(doll), 33);
    EXPECT_EQ(Get_skill_lvl_cost(2), 29192);
    EXPECT_EQ(Doll_LvlupRelicCost(10), 2);
    EXPECT_EQ(Doll_LvlupRelicCost(11), 0);
}

}  // namespace
