/*
 * Opens the runestone page for a sword on the running shell and reads the fee as the player sees
 * it.
 */
#include "core/game_data.h"
#include "core/player_data.h"
#include "heroes/equip_generation.h"
#include "heroes/windows/equip_panels.h"
#include "shell/canvases.h"
#include "shell/running_shell.h"
#include "shell/screens.h"

namespace {

class RunestonePanel : public RunningShell {
protected:
    RunestonePanel() {
        GameManager::data().toturIndex = "null";
        Tool("StartPage").Hide();
        ViewManager::HomePage();
        RunFrames(3);
    }
};

// Late fees run past what a 32-bit whole number holds.
TEST_F(RunestonePanel, ShowsTheWholeFeeHoweverLarge) {
    // The same sword is shown again and again with only its use count changed, and the fee is read
    // from one label that each showing rewrites.
    const Ref<Equipment> sword = EquipManager::GetAEquipTemp("Weapon_0");
    ASSERT_TRUE(sword);
    sword->E_level = 100;
    sword->E_Star = 5;
    const Node fee = FindWindow("EquipmentRuneStone").Find("Frame/cost/coin/num");
    // Single precision makes 4097 squared an even 16785408 before the thousand.
    for (const auto& [uses, shown] : {std::pair{3.0f, "9000"}, {1466.0f, "2149156096"}, {4097.0f, "16785408000"}}) {
        // The fee is the uses squared times 1000: 3 gives 9000. For 1466 that is 2149156000, which
        // single precision holds as 2149156096.
        sword->E_AddTimesCurrent = uses;
        ViewHome::Show_equip_runstone_enchance_detail(sword, FindWindow("ItemWindow"));
        EXPECT_EQ(fee.GetText(), shown) << uses;
    }
}

}  // namespace
