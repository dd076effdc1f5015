// The pages that tell all about one fighter. They show it as it is on opening, and the fight goes on behind them.
#pragma once

#include "battle/battle_state.h"

namespace ViewDungeon {

void ShowMonsterDetailInBattle(const HeroInDungeon& monster);
/// For a doll of the run.
void Show_doll_status(const Fighter& doll);

}  // namespace ViewDungeon
