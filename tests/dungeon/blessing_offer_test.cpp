/*
 * Tests taking blessings from an offer, where a first pick may earn an extra one. The random
 * source is scripted to a chosen hundredth, so the edge of the chance and its daily limit can be
 * hit exactly. Later tests check room in the bag and which items count as passive.
 */
#include "dungeon/blessing_offer.h"

#include "dungeon/blessings.h"
#include "in_a_run.h"

namespace {

using Outcome = BlessingOffer::Outcome;

class BlessingOffers : public InARun {
protected:
    // Aims at the middle of the hundredth, 0.815 for a roll of 81, so rounding cannot tip it into
    // a neighbour.
    static void RollOutOfHundred(int roll) {
        Random::Script([roll] { return (roll + 0.5) / 100; });
    }
};

TEST_F(BlessingOffers, ASecondOneComesNineteenTimesInAHundredAndOnlyOnce) {
    BlessingOffer unlucky;
    RollOutOfHundred(80);
    EXPECT_EQ(unlucky.Take(0), Outcome::Taken);

    Random::Seed(1);
    BlessingOffer lucky;
    RollOutOfHundred(81);
    EXPECT_EQ(lucky.Take(1), Outcome::ExtraOffered);
    EXPECT_FALSE(lucky.IsOpen(1));
    // The roll is still 81, yet the second pick earns nothing more. Rolls 81 to 99 are the
    // nineteen that do.
    EXPECT_EQ(lucky.Take(0), Outcome::Taken);
    EXPECT_EQ(run().D_BlessList.size(), 3);
}

TEST_F(BlessingOffers, HaveFiveExtrasADay) {
    BlessingOffer fifth;
    BlessingOffer sixth;
    RollOutOfHundred(99);
    // Four extras are counted beforehand, so the fifth is still granted; once that is counted too,
    // even a roll of 99 gives none.
    for (int i = 0; i < 4; ++i) BlessingOffer::CountExtra();
    EXPECT_EQ(fifth.Take(0), Outcome::ExtraOffered);
    BlessingOffer::CountExtra();
    EXPECT_EQ(sixth.Take(0), Outcome::Taken);
}

TEST_F(BlessingOffers, ScrollsNeedASlotUnlessTheyJoinAStack) {
    const auto scroll = New<Bless>("Skill_FireBall", BlessManager::kScroll);
    run().D_BlessToGive = {scroll, scroll, scroll};
    BlessingOffer offer;
    const int slot = offer.At(1).ID == scroll->ID ? 1 : 0;
    // Setting the capacity to the number of items held makes the bag exactly full.
    DataManager::data().dunBagStorage = DungeonManager::GetNumOfAllItems();
    EXPECT_EQ(offer.Take(slot), Outcome::BagFull);
    EXPECT_EQ(Carried("Skill_FireBall"), 0);

    // With a stack of the same scroll in the bag no new slot is needed, and the offer's count is
    // added to the 10.
    BlessManager::AddBless(scroll, 10);
    EXPECT_NE(offer.Take(slot), Outcome::BagFull);
    EXPECT_EQ(Carried("Skill_FireBall"), 10 + offer.ScrollCount(slot));
}

TEST_F(BlessingOffers, TheCollectionListsOnlyPassiveItems) {
    for (const char* id : {"Item_DU_13", "Item_DU_33", "Item_BA_20", "Item_DU_14", "Item_DU_34", "CatFood_20"})
        run().D_items.push_back(New<Item>(id, 1, ItemType::Special, 1));
    std::vector<std::string> ids;
    for (const Ref<Item>& item : DungeonManager::GetPassiveItems()) ids.push_back(item->id);
    EXPECT_THAT(ids, testing::ElementsAre("Item_DU_33", "Item_DU_14"));
}

}  // namespace
