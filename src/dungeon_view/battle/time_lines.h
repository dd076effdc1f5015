// The thin bars that fill as the fighters gather the time to act.
#pragma once

#include "battle/battle_state.h"

namespace ViewDungeon {

void ResetBattleTimeLine();
/// Moves every bar over `seconds`; the actor's runs full and then empties.
void RefreshBattleTimeLine(const Fighter& actor, double seconds);

}  // namespace ViewDungeon
