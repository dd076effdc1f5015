#include "missions/quests.h"

#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "engine/base/state.h"
#include "missions/game_events.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using QuestManager::AcceptQuest;
using QuestManager::data;
using testing::ElementsAre;

namespace {

// Keeps the last countdown value and the number of redraws, the two things the quest code reports
// to a phone.
struct Phone : QuestView {
    int seconds_shown = 0;
    int refreshes = 0;

    void QuestCountDown(int seconds_left) override { seconds_shown = seconds_left; }
    void RefreshPhone() override { ++refreshes; }
};

class Commissions : public HomeRules {
protected:
    Commissions() {
        Rows("Quest",
             "Slay,2,0,,,,Kill_Monster,Dungeon_1/0,2,,Item:Silk*1;Energy:30\n"
             "Gather,0,0,,,,Collect_Item,Dungeon_2/1,Wool/5,,Equip:Sword\n"
             "Clear,0,0,,,,Clear_Dungeon,Dungeon_0/0,1,,");
        Start();
        Plug<QuestView>(phone);
    }

    // Puts a quest straight into the accepted list, past the offer, its timer and the slot limit.
    static Ref<Quest> Accepted(const char* id) { return data().questList.emplace_back(New<Quest>(id)); }

    std::shared_ptr<Phone> phone = std::make_shared<Phone>();
};

TEST_F(Commissions, AnOfferComesAfterAMinuteAndRedrawsThePhone) {
    QuestManager::Start();
    phone->refreshes = 0;
    PassTime(59.5);
    // Half a second is left of the minute, and the display rounds it up to 1.
    EXPECT_EQ(phone->seconds_shown, 1);
    EXPECT_EQ(data().newQuest, nullptr);

    PassTime(1);
    const Ref<Quest> offer = data().newQuest;
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->ID, "Slay");
    // Two stars at cat level 1 give (2 + 1) × 0.25 × (9 + 4) / 13 = 0.75.
    EXPECT_EQ(offer->dyDiff, 0.75);
    PassTime(200);
    // A waiting offer is neither replaced nor announced again, however long it waits. Giving it up
    // starts a new minute.
    EXPECT_EQ(data().newQuest, offer);
    EXPECT_EQ(phone->refreshes, 1);

    QuestManager::GiveupQuest(offer);
    EXPECT_EQ(phone->seconds_shown, 60);

    // A higher cat makes the same stars harder: (2 + 1) × 0.25 × (9 + 4 × 7) / 13.
    OrvulanManager::data().Level = 7;
    PassTime(60.5);
    ASSERT_NE(data().newQuest, nullptr);
    EXPECT_DOUBLE_EQ(data().newQuest->dyDiff, 2.1346153846153846);
}

TEST_F(Commissions, TheTimerGoesOnUntilSomethingCanBeOffered) {
    Accepted("Slay");
    Give(kGemId, 50);
    QuestManager::Start();
    PassTime(90);
    // Slay is already accepted and no other row can be offered yet, so an instant offer is refused
    // and the 50 gems stay.
    EXPECT_FALSE(QuestManager::GetAQuestNow());
    EXPECT_EQ(Held(kGemId), 50);

    DataManager::data().unlockArea = {2};
    // 90 + 31 seconds pass the end of the second minute. The first one ended without an offer, so
    // the timer must have started again by itself.
    PassTime(31);
    ASSERT_NE(data().newQuest, nullptr);
    EXPECT_EQ(data().newQuest->ID, "Gather");
}

TEST_F(Commissions, ALongAbsenceMakesAnOfferAtOnce) {
    Clock::Advance(TimeSpan::FromHours(2));
    Start();
    EXPECT_NE(data().newQuest, nullptr);
}

TEST_F(Commissions, SlotsAndInstantOffersCostGems) {
    Give(kGemId, 140);
    data().questSlot = 0;
    QuestManager::Start();
    ASSERT_TRUE(QuestManager::GetAQuestNow());
    EXPECT_FALSE(QuestManager::GetAQuestNow());
    const Ref<Quest> offer = data().newQuest;
    // Time brings no second offer over the bought one, so the quest accepted below is still the
    // same object.
    PassTime(61);
    EXPECT_FALSE(AcceptQuest());
    EXPECT_TRUE(QuestManager::AddSlot());
    EXPECT_TRUE(AcceptQuest());
    EXPECT_THAT(data().questList, ElementsAre(offer));
    EXPECT_EQ(QuestManager::GetQuestDyDiff("Dungeon_1"), 0.75);

    EXPECT_FALSE(QuestManager::AddSlot());
    data().questSlot = 10;
    EXPECT_FALSE(QuestManager::AddSlot());
    // One instant offer and one slot cost 100 gems together, and the refused attempts cost
    // nothing.
    EXPECT_EQ(Held(kGemId), 40);
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("info_23"), TextOf("info_21"), TextOf("info_22")));
}

TEST_F(Commissions, AHandInPaysOnceWhereverTheDeedWasDone) {
    const Ref<Quest> slay = Accepted("Slay");
    GameManager::data().dreamID = "Dungeon_0";
    for (int i = 0; i < 3; ++i) {
        // Two kills are needed, so the first hand-in pays nothing and the second pays. The third
        // finds the quest gone and must not pay again.
        EXPECT_EQ(Held("Silk"), i < 2 ? 0 : 1);
        GameEvents::MonsterFell("Mon_1", false);
        QuestManager::FinishQuest(slay);
    }
    // The reward adds 30 to the 21 energy a new game has here.
    EXPECT_EQ(DataManager::data().energy, 51);
    EXPECT_TRUE(data().questList.empty());
}

TEST_F(Commissions, CollectedItemsAreTakenAndAnOverflowIsMailed) {
    Give("Wool", 6);
    DataManager::data().equipStorage = 0;
    QuestManager::FinishQuest(Accepted("Gather"));
    // The demand takes 5 of the 6 Wool. With no room for equipment the Sword is mailed, and the
    // player is told so.
    EXPECT_EQ(Held("Wool"), 1);
    EXPECT_EQ(DataManager::data().packageList.back()->equips.size(), 1u);
    EXPECT_THAT(Told().infos, ElementsAre(TextOf("send_express")));
}

TEST_F(Commissions, TheStoryAlwaysKeepsAMapPoint) {
    using QuestManager::GetEmptyPoints;
    GameManager::data().curMission->randomPoint = 1;
    EXPECT_THAT(GetEmptyPoints(false), ElementsAre(0, 2));

    GameManager::data().curMission->randomPoint = -1;
    Accepted("Slay")->randomPoint = 0;
    Accepted("Gather")->randomPoint = 2;
    // Quests hold points 0 and 2 and the mission has none, so the last free point is kept back for
    // the story and is offered only when the story asks.
    EXPECT_THAT(GetEmptyPoints(false), testing::IsEmpty());
    EXPECT_THAT(GetEmptyPoints(true), ElementsAre(1));
}

}  // namespace
