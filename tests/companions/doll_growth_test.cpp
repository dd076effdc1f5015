/*
 * Checks what it costs to summon a doll and to raise its level, star, skill and favour. Tests
 * grant exact amounts, buy something for the doll in the first team slot, and expect either the
 * whole price gone or nothing changed and a toast with the reason. A preview is compared with the
 * real doll at the end.
 */
#include "companions/doll_growth.h"

#include "companions/doll_fighter.h"
#include "companions/doll_gifts.h"
#include "companions/dolls.h"
#include "core/player_data.h"
#include "items/inventory.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using namespace DollManager;
using DollGifts::Selection;
using testing::ElementsAre;
using testing::Field;

namespace {

constexpr char kCoin[] = "Item_SP_1";
constexpr char kGem[] = "Item_SP_0";

class DollGrowth : public HomeRules {
protected:
    DollGrowth() {
        std::string dolls;
        for (const char* start : {"Doll_0,甲,0,1", "Doll_1,乙,1,3", "Doll_2,丙,1,3", "Doll_3,丁,1,5"})
            dolls += start + std::string(",1,1,50/1,1/1,1/1,1/1,1/1,1/1,0/0,,,,,0\n");
        Rows("Doll", dolls);
        std::string items;
        for (const char* id : {kCoin, kGem, "Clip_Doll_0", "Clip_Doll_1", "Clip_Doll_2", "Clip_Doll_3", "DollFavor_0",
                               "DollFavor_3", "DollFavor_4"})
            items += id + std::string(",,0,1,,,0,0,,0\n");
        Rows("Item", items);
        Start();
        DataManager::data().SpItemInventory.clear();
        DataManager::data().dollsTeam[0] = GetDoll("Doll_0");
    }

    static Doll& Own() { return *DataManager::data().dollsTeam[0]; }

    // PassTime(0) comes first so that work already due is done before Start loads the game again.
    // Own() has to be asked afresh afterwards, as the doll is a new object.
    void Restart() {
        PassTime(0);
        Start();
    }
};

TEST_F(DollGrowth, ClipsOfMissingDollsSummonThemForExactlyTheirCost) {
    Give("Clip_Doll_0", 9);
    Give("Clip_Doll_2", 5);
    Give("Clip_Doll_1", 7);
    Give("Clip_Doll_3", 1);
    // Doll_0 is left out because it is owned. The doll with 5 in its row comes before those with
    // 3, and Doll_2 precedes Doll_1 although fewer of its clips are held.
    EXPECT_THAT(SleepingDolls(),
                ElementsAre(Field(&Doll::ID, "Doll_3"), Field(&Doll::ID, "Doll_2"), Field(&Doll::ID, "Doll_1")));

    EXPECT_FALSE(Summon("Doll_0"));
    EXPECT_FALSE(Summon("Doll_2"));
    EXPECT_THAT(Told().toasts.back(), TextOf("info_192"));
    EXPECT_TRUE(Summon("Doll_1"));
    Restart();
    // Summoning takes 6 of the 7 clips; the 5 of Doll_2 were one too few.
    EXPECT_EQ(HeldClips("Doll_1"), 1);
    EXPECT_EQ(DataManager::data().dolls.at(0)->star, 1);
}

TEST_F(DollGrowth, ALevelIsPaidWholeOrNotAtAllAndSavedWithItsPrice) {
    Own().lvl = 10;
    Give(kCoin, 839);
    Give("Clip_Doll_0", 1);
    EXPECT_FALSE(BuyLevel(Own()));
    EXPECT_THAT(Told().toasts.back(), TextOf("item_not_enough_0"));

    Give("Clip_Doll_0", 1);
    // Level 10 asks for two clips besides the 839 coins, so the first try failed on the clip alone
    // and had to leave the coins in place.
    EXPECT_TRUE(BuyLevel(Own()));
    Restart();
    EXPECT_EQ(Own().lvl, 11);
    EXPECT_EQ(Held(kCoin) + HeldClips("Doll_0"), 0);

    EXPECT_FALSE(BuyLevel(Own()));
    EXPECT_THAT(Told().toasts.back(), TextOf("info_204"));
    Give(kGem, 21);
    // The lack of coins is answered differently once gems are held, but the 21 gems must not be
    // spent.
    EXPECT_FALSE(BuyLevel(Own()));
    EXPECT_THAT(Told().toasts.back(), TextOf("no_coin"));
    EXPECT_EQ(Held(kGem), 21);
}

TEST_F(DollGrowth, TheSkillWaitsForTheNextStarAndStarsStopAtFive) {
    Give(kCoin, 12974);
    Give(kGem, 8);
    Give("Clip_Doll_0", 20);
    EXPECT_FALSE(BuySkillLevel(Own()));
    EXPECT_THAT(Told().toasts.back(), TextOf("info_195"));
    EXPECT_TRUE(BuyStar(Own()));
    EXPECT_FALSE(BuyStar(Own()));
    EXPECT_TRUE(BuySkillLevel(Own()));
    EXPECT_EQ(Held(kCoin) + Held(kGem), 0);

    Own().star = Own().skill_lvl = 5;
    // A thousand clips rule out the price, so the star is refused for being at its cap of five.
    Give("Clip_Doll_0", 1000);
    EXPECT_FALSE(BuyStar(Own()));
    EXPECT_FALSE(BuySkillLevel(Own()));
    EXPECT_THAT(Told().toasts.back(), TextOf("info_142"));
}

TEST_F(DollGrowth, GiftsArePickedGreatestFirstAndNeverTwoTooMany) {
    const auto lack = [](int favour) { Own().favour = GetMaxFavour("Doll_0") - favour; };
    Give("DollFavor_4", 2);
    Give("DollFavor_3", 5);
    Give("DollFavor_0", 10);
    // Both gifts of kind 4 go in first and one of kind 3 closes the gap of 250. For a gap of 25,
    // one of kind 4 is enough and smaller gifts are not tried.
    lack(250);
    EXPECT_EQ(DollGifts::SelectEnough(Own()), (Selection{0, 0, 0, 1, 2}));
    lack(25);
    EXPECT_EQ(DollGifts::SelectEnough(Own()), (Selection{0, 0, 0, 0, 1}));

    Selection selection{};
    EXPECT_FALSE(DollGifts::Give(selection, Own()));
    EXPECT_FALSE(DollGifts::SelectOneMore(selection, 1, Own()));
    // Three gifts of kind 0 cover the missing 25, so the fourth tap is refused and ten held become
    // seven. The last gift may overshoot, yet the favour stops at its maximum.
    for (int tap = 0; tap < 4; ++tap) DollGifts::SelectOneMore(selection, 0, Own());
    EXPECT_TRUE(DollGifts::Give(selection, Own()));
    EXPECT_EQ(DollGifts::Held(0), 7);
    EXPECT_EQ(GetFavourNeed(Own()), 0);
    EXPECT_EQ(DollGifts::SelectEnough(Own()), Selection{});
}

TEST_F(DollGrowth, APreviewLeavesOutFavourAndTheSkillsLevel) {
    Rows("DollFavourBuff", "Doll_0,DollBuff_0,DollBuff_0,DollBuff_0,DollBuff_0,DollBuff_0");
    Start();
    DataManager::data().dollsTeam[0] = GetDoll("Doll_0");
    Own().star = Own().skill_lvl = 3;
    Own().favour = GetMaxFavour("Doll_0");
    const Ref<Doll> next = PreviewOf(Own(), Own().lvl, Own().star);
    EXPECT_EQ(next->favour, 0);
    EXPECT_EQ(next->skill_lvl, 1);
    // Level and star are equal on both sides, so the lower health comes from the favour buffs that
    // the preview lacks.
    EXPECT_LT(DollinDungeon(next)->H_maxHp, DollinDungeon(DataManager::data().dollsTeam[0])->H_maxHp);
}

}  // namespace
