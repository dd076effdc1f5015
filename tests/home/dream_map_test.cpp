#include "home/dream_map.h"

#include "core/game_data.h"
#include "core/player_data.h"
#include "home/results_panel.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/running_shell.h"
#include "shell/screens.h"

namespace {

using namespace ViewHome;

class DreamMap : public RunningShell {
protected:
    static void Arrive() {
        GameManager::data().toturIndex = "null";
        Tool("StartPage").Hide();
        ViewManager::HomePage();
        RunFrames(3);
    }
    static Node Part(std::string_view path) { return DreamMapWindow().Find(path); }
};

TEST_F(DreamMap, PresentedWhileHiddenItUncoversTheScreenAndAnnouncesAnAreaOnce) {
    Arrive();
    DataManager::data().AreaUnlockMsg = "Top Floor";
    PresentDreamMap();
    EXPECT_TRUE(MainCanvas().Find("CloseEye").IsActive());
    RunFrames(1);
    EXPECT_FALSE(MainCanvas().Find("CloseEye").IsActive());
    EXPECT_TRUE(Tool("PopUpWindow").IsVisible());
    EXPECT_EQ(DataManager::data().AreaUnlockMsg, "");

    Part("Map/ScrollView/Viewport/Content/Areas/area0").Press();
    EXPECT_TRUE(Part("DreamDetail").IsVisible());
}

TEST_F(DreamMap, ACommissionsShortcutHidesTheSweepUntilTheNextOrdinaryVisit) {
    Arrive();
    PresentDreamMapENV();
    GameManager::data().inQuestDungeon = true;
    OpenDreamDetail("Dungeon_0");
    EXPECT_FALSE(Part("DreamDetail/InstantClear").IsActive());
    EXPECT_FALSE(Part("DreamDetail/RewardsBtn").IsActive());

    ENV_DreamTapped(0);
    EXPECT_TRUE(Part("DreamDetail/InstantClear").IsActive());
    EXPECT_TRUE(Part("DreamDetail/RewardsBtn").IsActive());
}

TEST_F(DreamMap, TheResultsWarnOfAFullBagAndCloseWithNoDreamChosen) {
    Arrive();
    const Node panel = FindWindow("ClaimItemPanel");
    DataManager::data().itemStorage = static_cast<int>(DataManager::data().ItemInventory.size()) + 1;
    const Ref<Item> coins = MakeItem(kCoinId, 5);
    ShowInstantClearResult({coins}, {});
    EXPECT_FALSE(panel.Find("Title/info").IsActive());
    ShowInstantClearResult({coins, coins}, {});
    EXPECT_TRUE(panel.Find("Title/info").IsActive());

    panel.Find("OkBtn").Press();
    EXPECT_FALSE(panel.IsActive());
}

}  // namespace
