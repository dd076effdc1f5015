/*
 * Checks when the home page's red dots light, by changing what the player holds and calling the
 * check again. A dot follows the data only when its check runs, so each change is followed by a
 * call before the dot is read. Prices are tested on both sides of their edge, one clip short and
 * then exact.
 */
#include "home/red_dot_checks.h"

#include "companions/dolls.h"
#include "companions/orvulan.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "heroes/equip_generation.h"
#include "support/home_rules.h"

namespace {

using RedDotManager::IsLit;
using testing::ElementsAre;
using testing::IsEmpty;

class RedDotChecks : public HomeRules {
protected:
    RedDotChecks() {
        // Only the rows these tests need are given, and they go in before Start() so that the
        // managers load them.
        Rows("Item", "Clip_Doll_5,布片,0,2,,,0,0,,0\nMemoryClip_3,记忆,0,2,,,0,0,,0");
        Rows("Doll", "Doll_5,糯米,1,2,1,2,18/4,1/1,3/1,1/1,1/1,3/1,5/1,,,35/5,16/2,4");
        Start();
    }
};

TEST_F(RedDotChecks, DollClipsCountFromTheSummonPriceUntilTheDollIsOwned) {
    const Ref<Doll> doll = DollManager::GetDoll("Doll_5");
    doll->star = 0;
    // The price depends on the doll's star, which is why that is set to 0 first.
    Give("Clip_Doll_5", DollManager::Get_starup_cost(*doll) - 1);
    ViewHome::CheckDollReddot();
    EXPECT_FALSE(IsLit("Home_Doll"));

    Give("Clip_Doll_5", 1);
    ViewHome::CheckDollReddot();
    EXPECT_TRUE(IsLit("Home_Doll"));

    // A place in the team makes the doll owned. The clips are still held, so ownership alone puts
    // the dot out.
    DataManager::data().dollsTeam[0] = doll;
    ViewHome::CheckDollReddot();
    EXPECT_FALSE(IsLit("Home_Doll"));
}

TEST_F(RedDotChecks, HeroClipsCountFromTheUnlockPrice) {
    // 24 clips leave the dot dark and the 25th lights it.
    Give("MemoryClip_3", 24);
    ViewHome::CheckHeroClipReddot();
    EXPECT_FALSE(IsLit("heros_3"));
    Give("MemoryClip_3", 1);
    ViewHome::CheckHeroClipReddot();
    EXPECT_TRUE(IsLit("heros_3"));
}

TEST_F(RedDotChecks, AWeaponFlagsTheSecondHandOnlyOnceThatIsOpen) {
    const Ref<Equipment> sword = EquipManager::GetAEquip("Sword");
    DataManager::data().equipInventory = {sword};
    EXPECT_THAT(ViewHome::Check_equip_reddot(), ElementsAre(0));

    // A copy is worn, so the bag still holds a piece of its own to compare.
    DataManager::CurHero().equipOnBody[0] = New<Equipment>(*sword);
    EXPECT_THAT(ViewHome::Check_equip_reddot(), IsEmpty()) << "an equal piece is no better";
    EXPECT_FALSE(IsLit("status_equip0"));

    // Opens the second hand, which is empty, so the sword in the bag is now worth wearing there.
    OrvulanManager::data().Level = 20;
    EXPECT_THAT(ViewHome::Check_equip_reddot(), ElementsAre(1));
    EXPECT_TRUE(IsLit("status_equip1"));
}

TEST_F(RedDotChecks, TwoMatchingPiecesFlagAStar) {
    const Ref<Equipment> cap = DataManager::CurHero().equipOnBody[2] = EquipManager::GetAEquip("Cap");
    // The worn cap does not count as one of the two: the first copy in the bag leaves the dot
    // dark, the second lights it.
    for (const bool lit : {false, true}) {
        DataManager::data().equipInventory.push_back(New<Equipment>(*cap));
        ViewHome::Check_equip_reddot();
        EXPECT_EQ(IsLit("status_equip2"), lit);
    }
}

}  // namespace
