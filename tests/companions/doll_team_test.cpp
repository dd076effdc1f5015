/*
 * Checks moves between the list of spare dolls and the team slots, and the sale of further slots.
 * The same call, ChooseForSlot, places, shifts, replaces or removes a doll, depending on where it
 * stands and who holds the slot.
 */
#include "companions/doll_team.h"

#include "companions/dolls.h"
#include "core/player_data.h"
#include "items/inventory.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using namespace DollManager;
using testing::ElementsAre;

namespace {

class DollTeam : public HomeRules {
protected:
    DollTeam() {
        Rows("Doll",
             "Doll_0,甲,0,1,1,1,50/1,1/1,1/1,1/1,1/1,1/1,0/0,,,,,0\n"
             "Doll_1,乙,1,3,1,1,90/1,9/1,1/1,1/1,1/1,1/1,0/0,,,,,0");
        Start();
    }

    static DataManager::Data& Player() { return DataManager::data(); }
};

TEST_F(DollTeam, EveryMoveLeavesEachDollInOnePlace) {
    const Ref<Doll> common = GetDoll("Doll_0");
    const Ref<Doll> rare = GetDoll("Doll_1");
    Player().dolls = {rare, common};

    ChooseForSlot(rare, 0);
    EXPECT_THAT(Player().dolls, ElementsAre(common));

    EXPECT_EQ(MoveFor(rare, 1), TeamMove::Swap);
    ChooseForSlot(rare, 1);
    EXPECT_EQ(Player().dollsTeam[0], nullptr);
    EXPECT_EQ(Player().dollsTeam[1], rare);

    EXPECT_EQ(MoveFor(common, 1), TeamMove::Replace);
    ChooseForSlot(common, 1);
    EXPECT_THAT(Player().dolls, ElementsAre(rare));

    // Choosing a doll for the slot it already holds takes it out and returns it to the list.
    ChooseForSlot(common, 1);
    EXPECT_THAT(Player().dollsTeam, testing::Each(nullptr));
    EXPECT_THAT(Player().dolls, ElementsAre(rare, common));
}

TEST_F(DollTeam, OnlyTheLowestClosedSlotIsSoldAndItIsSavedWithItsPrice) {
    DataManager::AddGem(700 - DataManager::GetGemNum());
    Player().doll_slot_unlock = 1;
    // Slot 1 is the lowest closed one here, yet it is refused although 700 gems are held.
    EXPECT_FALSE(BuySlot(1));
    EXPECT_FALSE(BuySlot(2));

    Player().doll_slot_unlock = 2;
    EXPECT_FALSE(BuySlot(3));
    EXPECT_TRUE(BuySlot(2));
    // Slot 2 took 300 gems. Slot 3 is now next in line, and the refusal is about the 400 left.
    EXPECT_FALSE(BuySlot(3));
    EXPECT_THAT(Told().toasts.back(), TextOf("no_gem"));

    PassTime(0);
    Start();
    EXPECT_EQ(Player().doll_slot_unlock, 3);
    EXPECT_EQ(DataManager::GetGemNum(), 400);
}

}  // namespace
