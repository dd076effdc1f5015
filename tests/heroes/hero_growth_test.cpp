/*
 * Follows a hero through unlocking, levels, stars and the talent tree. Purchases are tried with
 * one thing lacking at a time, so the toast shows which condition is tested first, and then with
 * exactly the price in hand. Restart loads the game again, so the values read after it are the
 * saved ones. The tree is compared as a short picture, which shows at once what is learned and
 * what has opened.
 */
#include "heroes/hero_growth.h"

#include "companions/orvulan.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "engine/assets/assets.h"
#include "heroes/hero_roster.h"
#include "heroes/talent_learning.h"
#include "heroes/talents.h"
#include "support/home_rules.h"

namespace {

using DataManager::CurHero;
using namespace GameManager;

constexpr char kCoins[] = "Item_SP_1";

// Writes the rows for coins, two kinds of clips and one skill before the first start, which needs
// them in place.
class HeroGrowth : public HomeRules {
protected:
    HeroGrowth() {
        Rows("Item",
             "Item_SP_1,金币,0,1,,,0,0,,0\n"
             "MemoryClip_0,记忆,0,1,,,0,0,,0\n"
             "MemoryClip_3,记忆,0,1,,,0,0,,0");
        Rows("Skill", "Skill_HeavyHit,重击,0,1,1,8,重击,1,1,,,,Hit,Hit,");
        Restart();
    }

    // Start comes first, then the small tree is laid over the game's own, and Init comes last so
    // that it reads the new text. The tree has two rows of three talents, a lone skill in the
    // centre, and three more talents below it.
    void Restart() {
        Start();
        Assets::Override("CSV/TalentTree", "Hero,0\nA,B,C\nA,B,C\nCenter,Skill,Skill_HeavyHit\nA,B,C\n@\n");
        TalentTreeManager::Init();
    }

    // The purchase has already run by the time its result arrives here. Exactly one toast may be
    // waiting, so a test must clear what an earlier success left behind; this function clears its
    // own.
    static void ExpectRefusal(bool succeeded, const std::string& key) {
        EXPECT_FALSE(succeeded) << key;
        EXPECT_THAT(Told().toasts, testing::ElementsAre(TextOf(key)));
        Told().toasts.clear();
    }

    /// A character for each node, a word for each row: x is learned, o can be learned.
    static std::string TreePicture() {
        std::string picture;
        for (const TreeRowState& row : CurHeroTree()) {
            for (const TreeNode& node : row.nodes) picture += node.learned ? 'x' : node.reachable ? 'o' : '.';
            picture += ' ';
        }
        return picture;
    }

    // Runs after the constructor, so toasts from starting the game do not count as the test's.
    void SetUp() override { Told().toasts.clear(); }
};

TEST_F(HeroGrowth, StarPricesWeighOnlyTheFourLaterHeroes) {
    EXPECT_EQ(TalentManager::StarupStoneCost(0, 2), 460000);
    EXPECT_EQ(TalentManager::StarupStoneCost(3, 5), 1750000);
    EXPECT_EQ(TalentManager::StarupStoneCost(4, 1), 800000);
    EXPECT_EQ(TalentManager::StarupStoneCost(7, 3), 640000);
}

TEST_F(HeroGrowth, UnlockingTakesAllOrNothingAndKeepsTheCurrentHero) {
    Give("MemoryClip_3", 24);
    Give(kCoins, 669999);
    // The clips are one short of 25 and the coins one short of 670000. The clips are named, so
    // they are looked at first.
    ExpectRefusal(UnlockHero(3), "no_memclip");
    Give("MemoryClip_3", 1);
    ExpectRefusal(UnlockHero(3), "info_78");
    // The hero is still locked, so this must change nothing. The check for hero 0 after the
    // restart would fail if the choice had been kept.
    ChangeHeroTo(3);
    Give(kCoins, 1);
    EXPECT_TRUE(UnlockHero(3));

    Restart();
    // Both prices were held exactly, so nothing may be left of either.
    EXPECT_EQ(Held(kCoins) + Held("MemoryClip_3"), 0);
    EXPECT_EQ(CurHero().HeroClass, 0);
    ChangeHeroTo(3);
    EXPECT_EQ(CurHero().HeroClass, 3);
}

TEST_F(HeroGrowth, ATenthLevelNeedsClipsCoinsAndAnOlderCat) {
    CurHero().Level = 10;
    CurHero().EXP = 500;
    OrvulanManager::data().Level = 10;
    Give(kCoins, 839);
    Give("MemoryClip_0", 1);
    ExpectRefusal(BuyHeroLevel(), "item_not_enough_0");
    Give("MemoryClip_0", 1);
    // Two clips are now enough, but a cat of the hero's own level is not: it must be above 10.
    ExpectRefusal(BuyHeroLevel(), "info_75");
    OrvulanManager::data().Level = 11;
    EXPECT_TRUE(BuyHeroLevel());

    Restart();
    EXPECT_EQ(CurHero().Level, 11);
    // The 500 experience goes with the level, as do the 839 coins and both clips.
    EXPECT_EQ(CurHero().EXP, 0);
    EXPECT_EQ(CurHero().TalentPoint, 2);
    EXPECT_EQ(Held(kCoins) + Held("MemoryClip_0"), 0);
}

TEST_F(HeroGrowth, AStarNamesMissingClipsBeforeMissingCoins) {
    ExpectRefusal(BuyHeroStar(), "info_168");
    Give("MemoryClip_0", 18);
    ExpectRefusal(BuyHeroStar(), "info_167");
    Give(kCoins, 460000);
    EXPECT_TRUE(BuyHeroStar());
    EXPECT_EQ(CurHero().Star, 2);
    EXPECT_EQ(Held(kCoins) + Held("MemoryClip_0"), 0);

    // The star just bought may have left a toast, and the refusal below must stand alone.
    Told().toasts.clear();
    CurHero().Star = kTopHeroStar;
    ExpectRefusal(StarUpHero(), "info_76");
}

TEST_F(HeroGrowth, TheTreeOpensDownAColumnAndFansOutBelowASkill) {
    CurHero().TalentPoint = 5;
    RedDotManager::UpdateRedDot("status_talent", true);
    // With nothing learned only the top row is open. A talent then opens the node straight below
    // it and not its neighbours.
    EXPECT_EQ(TreePicture(), "ooo ... . ... ");
    GetTalent("B", kTalentPoints, {0, 1});
    EXPECT_EQ(TreePicture(), "oxo .o. . ... ");
    GetTalent("B", kTalentPoints, {1, 1});
    // Both nodes named B feed one entry, so the talent's level is the number of its nodes learned.
    EXPECT_EQ(CurHero().talentLvlDict["B"], 2);

    // A talent costs one point and this skill four. Two of the five are gone, so three remain, the
    // skill is refused without any change, and the point added below makes up the price.
    GetSkill("Skill_HeavyHit", kSkillPoints, {2, 0});
    EXPECT_EQ(TreePicture(), "oxo .x. o ... ");
    ++CurHero().TalentPoint;
    GetSkill("Skill_HeavyHit", kSkillPoints, {2, 0});
    // The skill sits alone in its row, so it opens all three talents beneath it instead of a
    // single column.
    EXPECT_EQ(TreePicture(), "oxo .x. x ooo ");
    EXPECT_THAT(CurHeroTree()[2].lit, testing::ElementsAre(false, true, false));

    // The last points spent on a skill leave the dot on; the last one spent on a talent puts it out.
    EXPECT_TRUE(RedDotManager::IsLit("status_talent"));
    ++CurHero().TalentPoint;
    GetTalent("C", kTalentPoints, {3, 2});
    EXPECT_FALSE(RedDotManager::IsLit("status_talent"));
}

TEST_F(HeroGrowth, AResetTakesSkillsBackAndIsSaved) {
    CurHero().TalentPoint = 7;
    GetTalent("A", kTalentPoints, {0, 0});
    GetSkill("Skill_HeavyHit", kSkillPoints, {2, 0});
    GetSkill("Skill_HeavyHit", kSkillLevelPoints, {2, 0});
    Restart();
    // Learning gave level 1 and the second call raised it. Both survived the restart without a
    // separate save.
    EXPECT_EQ(CurHero().skillList.at(0)->level, 2);

    ResetTalent();
    Restart();
    // The points spent on the talent, the skill and its extra level all come back.
    EXPECT_EQ(CurHero().TalentPoint, 7);
    EXPECT_TRUE(CurHero().talentLvlDict.empty());
    GetSkill("Skill_HeavyHit", kSkillPoints, {2, 0});
    // Level 1 and not 3: the reset removed the skill itself, so learning it begins afresh.
    EXPECT_EQ(CurHero().skillList.at(0)->level, 1);
}

}  // namespace
