/*
 * Runs play-script commands against a driver that saves into the current save folder, which is why
 * the sandbox must exist first. The constructor prepares the team and the run that every later
 * fight takes place in.
 */
#include "support/screen_fight.h"

#include <sstream>

#include "battle/battle_state.h"
#include "engine/base/files.h"

namespace {

LaunchOptions InSandbox() {
    LaunchOptions options;
    options.saves = Files::SaveDirectory();
    return options;
}

}  // namespace

ScreenFight::ScreenFight() : driver(InSandbox()) {
    AddPlayerCommands(commands_, {});
    AddPreparations(commands_);
    AddFights(commands_);
    Play(R"(prepare game
            set key StartMoveTutorial 1
            set key FirstMagicMonster 1
            prepare team Doll_0 Doll_1 Doll_2 Doll_3 Doll_4 Doll_5
            prepare run Dungeon_2)");
}

void ScreenFight::Play(const std::string& script) {
    std::istringstream lines(script);
    RunScript(driver, commands_, lines, "script");
}

void ScreenFight::Stage(const std::string& line_up) {
    BattleState& fight = GameManager::battle();
    Play("prepare fight " + line_up);
    if (!driver.WaitFor([&] { return fight.fighting; }, 2)) throw StepFailure("the fight never began");
    // Stopping the sequences as soon as the fight is seen to have begun keeps scheduled turns from
    // being carried out.
    fight.sequences.StopAll();
}
