#include <gmock/gmock.h>

#include "battle/action_loops.h"
#include "battle/skill_catalogue.h"
#include "battle/weighted_draw.h"
#include "core/language.h"
#include "core/player_data.h"
#include "engine/base/random.h"
#include "support/arena.h"
#include "support/sandbox.h"

namespace {

using namespace SkillManager;
using testing::ElementsAre;

TEST(SkillCatalogue, DescriptionsCarryTheNumbersOfTheirLevel) {
    LoadArenaTables();
    EXPECT_EQ(GetDes("DollSkill_9", 2), "44, 130");
    EXPECT_EQ(GetBuffDesByID("Skill_Slash", 3), "260");
    EXPECT_EQ(GetBuffDesByID("Skill_Abhoth", 2), "4");
    EXPECT_EQ(GetBuffDesByID("Skill_Immute", 2), "2.5");
    EXPECT_EQ(GetDes("Skill_DoubleHit", 1), "{0}, {1}");
}

TEST(SkillCatalogue, EveryShippedSkillIsDescribedInBothLanguages) {
    Init();
    for (const int language : {0, 1}) {
        DataManager::data().LanguageChoose = language;
        ReplaceByLanguage::Language_();
        for (int i = 0; i <= static_cast<int>(SkillType::DollBuff_0); ++i) {
            const auto skill = static_cast<SkillType>(i);
            const std::string id = EnumName(skill);
            const std::string des = skill == SkillType::Skill_Defence ? GetDefenseDes({}) : GetDes(id, 2);
            EXPECT_THAT(des, testing::Not(testing::AnyOf("", "Null"))) << id;
            EXPECT_EQ((des + GetBuffDesByID(id, 2)).find_first_of("{}<"), std::string::npos) << id;
        }
    }
}

TEST(SkillCatalogue, UnknownSkillsHaveDefaults) {
    EXPECT_EQ(GetName("Skill_Slash"), "Null");
    EXPECT_EQ(GetDes("Skill_Slash", 1), "Null");
    EXPECT_EQ(GetHeroClass("Skill_Slash"), -1);
    EXPECT_EQ(Damage_type("Skill_Slash"), DamageType::Physical);
    EXPECT_FALSE(Element_tag("Skill_Slash"));
    EXPECT_FALSE(GetSkillByID("Skill_Nonsense"));
    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("Skill_Nonsense"));
}

TEST(SkillCatalogue, TheGuardLastsLongerWithMoreDefence) {
    for (const auto& [defence, rounds] :
         {std::pair(961.0, 2), {962, 3}, {5000, 5}, {25000, 7}, {2e5, 13}, {1e30, 13}}) {
        EXPECT_EQ(GetDefenseRoundBy(defence, 0), rounds) << defence;
    }
}

TEST(ActionLoops, SkipBlankCellsAndFallBackToAttacking) {
    LoadArenaTables();
    EXPECT_THAT(ActLoopManager::GetActionLoop("Blank"), ElementsAre("attack"));
    EXPECT_THAT(ActLoopManager::GetActionLoop("Missing"), ElementsAre("attack"));

    HeroInDungeon monster;
    monster.MonsterID = "Mon_1";
    monster.round = 8;
    EXPECT_EQ(ActLoopManager::GetNextAction(monster), "Skill_Dizzy/1");
    const std::vector<Ref<Skill>> skills = ActLoopManager::GetListofSkill("Nasty");
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills[0]->level, 2);
}

TEST(WeightedDraw, GivesEachIndexItsShareOfTheRange) {
    const std::vector weights = {0, 3, 0, 1, 0};
    std::vector<int> drawn;
    for (const double place : {0.0, 0.3, 0.74, 0.76, 1.0}) {
        Random::Script([place] { return place; });
        drawn.push_back(GameManager::RandWithMutiProb(weights));
    }
    EXPECT_THAT(drawn, ElementsAre(1, 1, 1, 3, 3));
    EXPECT_EQ(GameManager::RandWithMutiProb(std::vector{0, 0}), 0);
    EXPECT_EQ(GameManager::FindCeil(std::vector{2, 5, 9}, 10), -1);
}

}  // namespace
