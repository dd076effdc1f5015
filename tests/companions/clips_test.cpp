/*
 * Checks how gems turn into clips by draws, and how clips turn into essence and back. Each test
 * stocks the inventory, calls ClipDraws or ClipExchange, and compares the held counts and the
 * counter of doll draws. Where saving matters, the archive is flushed and the game started again,
 * so the counts come from the save and not from memory.
 */
#include <utility>

#include "companions/clip_draws.h"
#include "companions/clip_exchange.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "items/inventory.h"
#include "missions/story.h"
#include "support/home_rules.h"

using ClipDraws::Kind;
using ClipExchange::kEssenceId;

namespace {

class Clips : public HomeRules {
protected:
    Clips() {
        Rows("Item",
             "Item_SP_0,,0,1,,,0,0,,0\nItem_SP_61,,0,4,,,0,0,,0\nMemoryClip_0,,0,4,,,0,0,,0\n"
             "MemoryClip_4,,0,3,,,0,0,,0\nClip_Doll_1,,0,4,,,0,0,,0\nClip_Doll_5,,0,2,,,0,0,,0\n"
             "Clip_Doll_0,,0,1,,,0,0,,0");
        Rows("Doll", "Doll_0,甲,0,1,1,1,50/1,1/1,1/1,1/1,1/1,1/1,0/0,,,,,0");
        Start();
    }

    static int DollDraws() { return DataManager::Zr_GetInt_InOtherKeyValueSavePairs("DrawDollTimesTotal"); }
    // Builds the doll by hand, because the Doll table here has a row for Doll_0 alone and the
    // tests need others.
    static Ref<Doll> DollWithStars(const std::string& id, int stars) {
        const Ref<Doll> doll = New<Doll>();
        doll->ID = id;
        doll->star = stars;
        return doll;
    }
};

TEST_F(Clips, ADrawThatCannotBePaidChangesNothing) {
    Give(kGemId, 299);
    EXPECT_TRUE(ClipDraws::Draw(Kind::Doll, 1).empty());
    EXPECT_EQ(Held(kGemId), 299);
    EXPECT_EQ(DollDraws(), 0);
}

TEST_F(Clips, TheBonusRepeatsUntilMoreThanItsClipsAreHeldAndIsSaved) {
    Give(kGemId, 900);
    // A draw costs 300 gems. The bonus of 32 comes while no more than 32 of its clips are held: at
    // 0 and at 32 it is given, at 64 the draw yields a single clip.
    for (const double stack : {32, 32, 1}) EXPECT_EQ(ClipDraws::Draw(Kind::Doll, 1).at(0)->num, stack);
    ArchiveManager::Flush();
    Start();
    EXPECT_EQ(Held(kGemId), 0);
    EXPECT_EQ(Held("Clip_Doll_5"), 64);
    EXPECT_EQ(DollDraws(), 3);
}

TEST_F(Clips, OnlyFirstDrawsWithoutTheDollInTheCaseCarryTheBonus) {
    Give(kGemId, 3600);
    EXPECT_EQ(ClipDraws::DrawAgain(Kind::Doll, 1).at(0)->num, 1);
    EXPECT_EQ(DollDraws(), 0);
    DataManager::data().dolls = {DollWithStars("Doll_5", 1)};
    EXPECT_EQ(ClipDraws::Draw(Kind::Doll, 1).at(0)->num, 1);
    // A doll on the team is not in the case.
    DataManager::data().dollsTeam[0] = std::exchange(DataManager::data().dolls.front(), nullptr);
    DataManager::data().dolls.clear();
    // Ten draws carry the bonus once, on the first stack. They count as ten, which with the single
    // draw before makes 11; DrawAgain adds nothing to that counter.
    const auto ten = ClipDraws::Draw(Kind::Doll, 10);
    ASSERT_EQ(ten.size(), 10);
    EXPECT_EQ(ten[0]->num, 32);
    EXPECT_EQ(ten[1]->num, 1);
    EXPECT_EQ(DollDraws(), 11);
}

TEST_F(Clips, OnlyDollDrawsFromTheFirstButtonsFeedTheMission) {
    Rows("Mission", "Mission_0,,,0,hero,Lotter,,1,,,,,,,\nMission_1,,,0,doll,Lotter,,2,,,,,,,");
    Start();
    Give(kGemId, 4200);
    GameManager::StartMission("Mission_1");
    ClipDraws::Draw(Kind::Hero, 1);
    ClipDraws::DrawAgain(Kind::Doll, 1);
    EXPECT_EQ(GameManager::data().curMission->feed, 0);
    ClipDraws::Draw(Kind::Doll, 10);
    // Ten draws from one button feed the mission by 1, while the hero draw and the repeated draw
    // before them fed nothing.
    EXPECT_EQ(GameManager::data().curMission->feed, 1);

    // A mission on hero draws has only what it was credited with when it started.
    GameManager::StartMission("Mission_0");
    ClipDraws::Draw(Kind::Hero, 1);
    ClipDraws::Draw(Kind::Doll, 1);
    EXPECT_FALSE(GameManager::IfMissionFinished());
}

TEST_F(Clips, OnlyTheClipsOfFiveStarsAreSurplus) {
    for (const char* id : {"MemoryClip_0", "Clip_Doll_1", "Clip_Doll_5"}) Give(id, 3);
    DataManager::CurHero().Star = 5;
    DataManager::data().dolls = {DollWithStars("Doll_5", 4), DollWithStars("Doll_2", 5)};
    DataManager::data().dollsTeam[1] = DollWithStars("Doll_1", 5);
    // Doll_5 has four stars, so its clips are still of use. Doll_2 has five but no clips are held,
    // and Doll_1 counts although it stands in the team.
    EXPECT_THAT(ClipExchange::SurplusClips(),
                testing::ElementsAre(DataManager::GetItem("MemoryClip_0"), DataManager::GetItem("Clip_Doll_1")));
}

TEST_F(Clips, HeroClipsDissolveIntoTwiceTheEssenceAndStaySo) {
    Give("MemoryClip_0", 3);
    Give("Clip_Doll_1", 3);
    EXPECT_FALSE(ClipExchange::Dissolve(ItemOf("MemoryClip_0", 0)));
    EXPECT_FALSE(ClipExchange::Dissolve(ItemOf("MemoryClip_0", 4)));
    EXPECT_TRUE(ClipExchange::Dissolve(ItemOf("MemoryClip_0", 3)));
    // Both clips have the same 4 in their rows, yet three hero clips give 24 and three doll clips
    // give 12: 8 against 4 apiece.
    EXPECT_EQ(Held(kEssenceId), 24);
    EXPECT_TRUE(ClipExchange::Dissolve(ItemOf("Clip_Doll_1", 3)));
    ArchiveManager::Flush();
    Start();
    EXPECT_EQ(Held(kEssenceId), 36);
    EXPECT_EQ(Held("Clip_Doll_1") + Held("MemoryClip_0"), 0);
}

TEST_F(Clips, ForgingChargesWholeClipsAndIsSaved) {
    Give(kEssenceId, 10);
    // A clip costs 3 essence, so 10 pay for three at most. Half of that is 1.5 and is cut to 1;
    // the full share takes 9 and leaves 1.
    EXPECT_EQ(ClipExchange::CountToForge(50), 1);
    EXPECT_FALSE(ClipExchange::Forge(0));
    EXPECT_FALSE(ClipExchange::Forge(4));
    EXPECT_TRUE(ClipExchange::Forge(ClipExchange::CountToForge(100)));
    ArchiveManager::Flush();
    Start();
    EXPECT_EQ(Held(kEssenceId), 1);
    EXPECT_EQ(Held("MemoryClip_4"), 3);
}

}  // namespace
