/*
 * Follows equipment through wearing, feeding, starring and runestones, each with its price and its
 * refusals. The tests put swords straight into the live bag, set coins and levels to just below a
 * limit, try, and then add the last unit. Refusals are read from the toasts or the return value.
 * Calling Start again in the middle of a test loads the game anew, so what is checked after it was
 * really saved.
 */
#include "heroes/equip_growth.h"

#include "companions/orvulan.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/player_data.h"
#include "engine/base/random.h"
#include "heroes/equip_generation.h"
#include "heroes/runestones.h"
#include "heroes/upgrade_checks.h"
#include "heroes/wearing.h"
#include "items/home_bag.h"
#include "items/inventory.h"
#include "support/home_rules.h"

using namespace GameManager;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Starts the game before each test body. Bag and Worn look the data up on every call, so they stay
// right after a second Start, while a Ref taken earlier may belong to the data from before it.
class EquipGrowth : public HomeRules {
protected:
    EquipGrowth() { Start(); }

    static std::vector<Ref<Equipment>>& Bag() { return DataManager::data().equipInventory; }
    static Ref<Equipment> Worn(int slot) { return DataManager::CurHero().equipOnBody[slot]; }
    // Also puts the sword in the bag, so a bare call is enough to add feed. The first attribute is
    // overwritten, which keeps the random roll from deciding which sword is better.
    static Ref<Equipment> Sword(double might = 5) {
        const Ref<Equipment> sword = Bag().emplace_back(EquipManager::GetAEquip("Sword"));
        sword->E_AttributeList[0].num = might;
        return sword;
    }
};

TEST_F(EquipGrowth, WearingIsRefusedAboveTheHerosLevelAndInAClosedSlot) {
    const Ref<Equipment> sword = Sword();
    DataManager::CurHero().Level = 10;
    sword->E_level = 11;
    WearEquip(sword, 0);
    sword->E_level = 10;
    WearEquip(sword, 1);
    // Level 11 is refused to a hero of level 10. At level 10 the level passes, and only the closed
    // second slot stands in the way.
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("equip_lvl_exceed"), TextOf("no_dual")));
    EXPECT_THAT(Bag(), ElementsAre(sword));

    WearEquip(sword, 0);
    EXPECT_THAT(Bag(), IsEmpty());
    EXPECT_THAT(Told().toasts.back(), testing::StartsWith(Language::Get("power_index") + " + "));
}

TEST_F(EquipGrowth, AutoEquipFillsTheOffHandFromWhatIsLeft) {
    const Ref<Equipment> old = Sword(30);
    WearEquip(old, 0);
    const Ref<Equipment> second = Sword(40);
    const Ref<Equipment> best = Sword(50);
    // One level short of the 20 at which the off hand opens, so the sword of 40 stays in the bag
    // although the slot is empty.
    OrvulanManager::data().Level = 19;
    AutoEquip();
    EXPECT_EQ(Worn(0), best);
    EXPECT_EQ(Worn(1), nullptr);

    const Ref<Equipment> tie = Sword(40);
    OrvulanManager::data().Level = 20;
    AutoEquip();
    // Both candidates have a might of 40, and the one that came into the bag first wins. The old
    // sword of 30 went back into the bag when the best one replaced it.
    EXPECT_EQ(Worn(1), second);
    EXPECT_THAT(Bag(), ElementsAre(old, tie));
}

TEST_F(EquipGrowth, AWornPieceCannotBeSold) {
    const Ref<Equipment> sword = Sword();
    WearEquip(sword, 0);
    const double coins = Held(kCoinId);
    EXPECT_FALSE(HomeBag::SellEquip(sword));
    EXPECT_EQ(Held(kCoinId), coins);
}

TEST_F(EquipGrowth, FeedingPaysPerPieceAndKeepsTheRemainder) {
    const Ref<Equipment> target = Sword();
    target->E_level = 5;
    target->E_exp = 30;
    // An empty place among the feeds is allowed and skipped, but a list with nothing else in it is
    // refused as lacking material.
    const EquipFeeds feeds{nullptr, Sword()};
    // Give adds to what is held, so taking off the present amount sets the coins to exactly 280,
    // one short of the price.
    Give(kCoinId, 280 - Held(kCoinId));
    EXPECT_FALSE(LevelUpEquip(target, {nullptr}));
    EXPECT_FALSE(LevelUpEquip(target, feeds));
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("hint_add_mat"), TextOf("info_116")));
    EXPECT_EQ(Bag().size(), 2);
    EXPECT_EQ(Equip_lvl_up_to(*target, feeds), 6);

    Give(kCoinId, 1);
    EXPECT_TRUE(LevelUpEquip(target, feeds));
    EXPECT_EQ(target->E_level, 6);
    // The 30 held and about 12.6 from the fed sword, less the 32.2 that level 5 needs, leave 10.39
    // towards the next level.
    EXPECT_NEAR(target->E_exp, 10.3898, 1e-9);
    EXPECT_EQ(Held(kCoinId), 0);
    EXPECT_THAT(Bag(), ElementsAre(target));
}

TEST_F(EquipGrowth, UpgradeHintsNeedAnOlderCatAndCountTheBagButNotTheCoins) {
    // A level-5 piece holds 154.3 experience and offers 46.3 of it; its next level needs 32.2.
    const Ref<Equipment> sword = Sword();
    sword->E_level = 5;
    // The cat has to be above the piece's level: 5.0 equals it and gives no hint, 5.5 does.
    for (const auto& [cat, hinted] : {std::pair{2.0, false}, {5.0, false}, {5.5, true}}) {
        OrvulanManager::data().Level = cat;
        EXPECT_EQ(Can_lvl_up_equip(*sword), hinted) << cat;
    }
    DataManager::CurHero().Level = 5;
    WearEquip(sword, 0);
    // Worn, the sword no longer counts among the bag's feed. The bag is now empty, so the hint
    // goes out though the cat is old enough.
    EXPECT_FALSE(Can_lvl_up_equip(*sword));

    // With no coins at all the star hint still lights once two spare swords lie in the bag,
    // because the price is not part of it.
    Give(kCoinId, -Held(kCoinId));
    Sword();
    EXPECT_FALSE(Can_star_up_equip(*sword));
    Sword();
    EXPECT_TRUE(Can_star_up_equip(*sword));
    sword->E_Star = kTopEquipStar;
    EXPECT_FALSE(Can_star_up_equip(*sword));
}

TEST_F(EquipGrowth, AStarTakesTwoMatchingPiecesAndIsSavedWithItsPrice) {
    const Ref<Equipment> target = Sword();
    target->E_AddStr = 5;
    Sword()->E_Star = 1;
    const EquipFeeds feeds{Sword(), Sword()};
    // The target itself and the sword that already has a star are passed over, leaving the two
    // plain ones.
    EXPECT_EQ(StarFeedsFor(*target), feeds);
    EXPECT_EQ(EquipManager::WithNextStar(*target)->E_AddStr, 5);
    Give(kCoinId, 39999 - Held(kCoinId));
    EXPECT_FALSE(BuyEquipStar(*target, feeds));
    Give(kCoinId, 1);
    // The coins now suffice for the price of 40000, so this refusal comes from the single piece
    // alone.
    EXPECT_FALSE(BuyEquipStar(*target, {feeds[0]}));
    EXPECT_TRUE(BuyEquipStar(*target, feeds));

    Start();
    // Two of the four swords were used up. The target was added first, so it is still at the front
    // of the bag.
    ASSERT_EQ(Bag().size(), 2);
    EXPECT_EQ(Bag()[0]->E_Star, 1);
    EXPECT_EQ(Held(kCoinId), 0);
}

TEST_F(EquipGrowth, RunestonesGrowDearerUpToTheCapAndAreSavedWithTheirFee) {
    const Runestone& might = kRunestones[0];
    const Ref<Equipment> sword = Sword();
    sword->E_AddTimesCurrent = 9;
    EXPECT_EQ(Runestones::Refusal(*sword, might), "no_rune");
    EXPECT_EQ(Runestones::Refusal(*sword, kRunestones[1]), "no_coin");

    Give("Item_RUNE_1", 2);
    // The use after nine costs 81000. The other 100000 must still be there afterwards.
    Give(kCoinId, 81000 + 100000 - Held(kCoinId));
    ASSERT_EQ(Runestones::Refusal(*sword, might), "");
    Runestones::Enhance(*sword, might);
    Start();
    EXPECT_EQ(Held(kCoinId), 100000);
    EXPECT_EQ(Held("Item_RUNE_1"), 1);
    EXPECT_EQ(Bag()[0]->E_AddStr, 5);
    // A stone and 100000 coins are still held, so what refuses now is the cap, reached with the
    // tenth use.
    EXPECT_TRUE(Runestones::Refusal(*Bag()[0], might).starts_with("Max"));
}

TEST_F(EquipGrowth, APackListsItsKindsAsFirstDrawnAndFreeStonesRunOut) {
    Give(kGemId, 179 - Held(kGemId));
    EXPECT_THAT(Runestones::BuyPack(), IsEmpty());
    Give(kGemId, 1);
    // Seven stones, of the kinds 2, 2, 5, 1, 2, 5 and 3.
    Random::Script([places = std::vector{0.4, 0.3, 0.3, 0.9, 0.1, 0.3, 0.9, 0.5}, next = size_t{0}]() mutable {
        // The first place, 0.4, settles on seven stones and the next seven pick their kinds, 0.3
        // giving kind 2 and 0.9 kind 5. The remainder makes the list start over instead of running
        // past its end.
        return places[next++ % places.size()];
    });
    std::vector<std::pair<std::string, double>> pack;
    for (const Ref<Item>& stack : Runestones::BuyPack()) pack.emplace_back(stack->id, stack->num);
    using testing::Pair;
    // Stones of one kind are stacked, and the stacks stand in the order in which their kinds first
    // came up: 2, 5, 1, 3.
    EXPECT_THAT(pack, ElementsAre(Pair("Item_RUNE_2", 3), Pair("Item_RUNE_5", 2), Pair("Item_RUNE_1", 1),
                                  Pair("Item_RUNE_3", 1)));
    EXPECT_EQ(Held("Item_RUNE_2"), 3);

    // Thirty claims on record still leave one free stone, and taking it ends the offer.
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs("rune_claim_times", 30);
    ASSERT_TRUE(Runestones::HasFreeStone());
    Runestones::ClaimFreeStone();
    EXPECT_FALSE(Runestones::HasFreeStone());
}

}  // namespace
