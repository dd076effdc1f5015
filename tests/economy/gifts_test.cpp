/*
 * Checks goods the player gets without buying them: packages by mail, welfare rewards and the
 * chest that fills with time. Tables are set with Rows before Start, and a later Start in the same
 * test stands for the next launch, so whatever has to last must come through it. The chest tests
 * move the clock by hand and compare exact amounts.
 */
#include "core/game_data.h"
#include "core/player_data.h"
#include "economy/idle_chest.h"
#include "economy/mail.h"
#include "economy/welfare.h"
#include "support/home_rules.h"
#include "support/sandbox.h"

using testing::ElementsAre;

namespace {

using Mail = HomeRules;

TEST_F(Mail, APackageComesWholeOrNotAtAllAndOnlyOnce) {
    Rows("DeliveryPackage", "parcel,包裹,邻居,你好,Sword#1;Spoon,Wool#2;Item_SP_1#50,,Neighbour");
    Start();
    DataManager::Data& player = DataManager::data();
    player.packageList = {New<DeliveryPackage>("parcel"), New<DeliveryPackage>()};
    DeliveryPackage& parcel = *player.packageList[0];
    PackageManager::RefreshTablePackages();
    EXPECT_THAT(TakeLoggedErrors(), testing::HasSubstr("Spoon"));
    EXPECT_EQ(parcel.from, "Neighbour");
    EXPECT_EQ(player.packageList[1]->from, "default");

    Give("Wool", 1);
    player.itemStorage = 2;
    EXPECT_FALSE(GameManager::ReceiveDeliveryPackage(parcel));
    player.itemStorage = 3;
    Goods collected;
    // The refusal at room for two handed over nothing, so Wool ends at 1 + 2 = 3. The second
    // receipt reports success but adds nothing.
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(GameManager::ReceiveDeliveryPackage(parcel, &collected));
    EXPECT_EQ(Held("Wool"), 3);
    EXPECT_EQ(player.equipInventory, collected.equips);
    EXPECT_EQ(collected.equips.size(), 1u);

    PackageManager::DeleteReceived();
    EXPECT_EQ(player.packageList.size(), 1u);
}

using Welfare = HomeRules;

TEST_F(Welfare, UsesComeBackOnANewDayButARestRunsOn) {
    using namespace WelfareManager;
    Rows("Welfare", "small,,x2,,5,60,Wool*2;Silk*1,Icon,No\nbig,,x9,,1,3600,Silk*9,Icon,Yes");
    Start();
    Start();  // the very first start does not note the date
    SpendUse(1);
    data().Time[1] = "00:45";
    data().CloseTime = "123";
    GameManager::GetWelfareReward("small");

    Start();
    EXPECT_EQ(Held("Wool"), 2);
    EXPECT_THAT(data().Times, ElementsAre("", "4", "1", "", "", "", "", "", "", ""));
    EXPECT_EQ(data().lastLeftTime, "");
    EXPECT_EQ(data().CloseTime, "123");

    // One use of five was spent, which left 4. The new day restores all 5, while the remaining
    // rest of 00:45 stays as it was.
    Clock::Advance(TimeSpan::FromDays(1));
    Start();
    EXPECT_EQ(UsesLeft(1), 5);
    EXPECT_EQ(data().Time[1], "00:45");
}

class IdleChest : public HomeRules {
protected:
    IdleChest() {
        Start();
        OfflineManager::SetOffline(true);
    }

    // Hours add up over the calls within a test, and the clock moves on before the chest is read.
    static OfflineManager::ChestNumbers After(double hours) {
        Clock::Advance(TimeSpan::FromHours(hours));
        return ViewHome::GetNum(OfflineManager::Rates(), OfflineManager::kChestCapacity);
    }
};

TEST_F(IdleChest, ItFillsByTheHourFromItsFirstLook) {
    // The first look only starts the charge, so the 100 hours before it count for nothing.
    EXPECT_THAT(After(100), ElementsAre(0, 0, 0, 0));
    EXPECT_THAT(After(0.5), ElementsAre(0, 25, 10, 10));
    // Twelve hours at 1, 50, 20 and 20 an hour would make 240 of the last two, but they stop at
    // 120.
    EXPECT_THAT(After(11.5), ElementsAre(12, 600, 120, 120));
    EXPECT_FALSE(ViewHome::OfflineIfFull());
    After(8);
    EXPECT_TRUE(ViewHome::OfflineIfFull());
}

TEST_F(IdleChest, AClaimRestartsTheChargeForGood) {
    OfflineManager::RestartCharge();
    EXPECT_TRUE(OfflineManager::Claim(After(1)));
    EXPECT_EQ(Held(kCoinId), 50);
    GameManager::SaveGame();
    Start();
    EXPECT_TRUE(OfflineManager::IsOffline());
    // Only the two hours since the claim pay, although the game was started again in between.
    EXPECT_THAT(After(2), ElementsAre(2, 100, 40, 40));
}

TEST_F(IdleChest, AClockSetBackPaysNothing) {
    OfflineManager::RestartCharge();
    EXPECT_THAT(After(-5), ElementsAre(0, 0, 0, 0));
    EXPECT_FALSE(OfflineManager::Claim(After(0)));
    EXPECT_THAT(Told().toasts, ElementsAre(TextOf("info_273")));
}

TEST_F(IdleChest, RatesRiseWithAreasAndUnclearedDreams) {
    DataManager::data().unlockArea = {4};
    for (const char* dream : {"Dungeon_28", "Dungeon_29", "Dungeon_33"}) DataManager::GetDream(dream).firstPass = true;
    // The bonus turns 50 into 65 and 20 into 26, thirty per cent more. With curHard at 2 it is
    // gone altogether.
    EXPECT_THAT(OfflineManager::Rates(), ElementsAre(3, 65, 26, 26));
    GameManager::data().curHard = 2;
    EXPECT_THAT(OfflineManager::Rates(), ElementsAre(1, 50, 20, 20));
}

}  // namespace
