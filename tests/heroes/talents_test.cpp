/*
 * Feeds the talent tables small made-up texts and checks what the readers make of them. The input
 * must be in place before Init() or Start(), which read it.
 */
#include "heroes/talents.h"

#include "engine/assets/assets.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using testing::ElementsAre;

namespace {

using Talents = HomeRules;

TEST_F(Talents, TheTreeReaderSkipsBlankLines) {
    // Two blocks, with mixed line endings, a blank line inside the first, and both "@" and "@end"
    // as closing marks. The first block gives two rows, one of talents and one of a skill.
    Assets::Override("CSV/TalentTree",
                     "Wick,0\r\nA,B,C\r\n\r\nCenter,Skill,Skill_Heal\r\n@\r\nLuna,1\nD,E,F\n@end\n\n");
    TalentTreeManager::Init();

    const std::vector<TalentTreeRow>& tree = TalentTreeManager::GetTree(0);
    ASSERT_EQ(tree.size(), 2u);
    EXPECT_THAT(tree[0].talents, ElementsAre("A", "B", "C"));
    EXPECT_EQ(tree[1].skill, "Skill_Heal");
    EXPECT_EQ(TalentTreeManager::GetTree(1).size(), 1u);
    EXPECT_TRUE(TalentTreeManager::GetTree(5).empty());
}

TEST_F(Talents, AShortRowIsReportedAndLeftOut) {
    Assets::Override("CSV/TalentTree", "Wick,0\nA,B\nD,E,F\n@");
    TalentTreeManager::Init();

    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("A,B"));
    EXPECT_EQ(TalentTreeManager::GetTree(0).size(), 1u);
}

TEST_F(Talents, NamesFollowTheLanguage) {
    Rows("Talent", "Talent_Nap,小睡,睡一会");
    // The two languages draw on different tables: English takes "Nap" from this text, while
    // Chinese takes the name in the Talent row and passes over the Chinese given here.
    Text("Talent_Nap_0", "不用这个", "Nap");
    Start();
    EXPECT_EQ(TalentManager::GetName("Talent_Nap"), "Nap");
    EXPECT_EQ(TalentManager::GetName("Talent_Strong"), "Null");
    EXPECT_EQ(TalentManager::GetNameForHeroClass(5, 60), "Null");
    EXPECT_THAT(TalentManager::GetNameForHeroClass(2, 60), testing::Not(testing::HasSubstr("{0}")));
    SpeakChinese();
    EXPECT_EQ(TalentManager::GetName("Talent_Nap"), "小睡");
}

}  // namespace
