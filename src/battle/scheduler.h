// The heartbeat of a fight. Each step starts at most one turn or action, and that calls the next step when it ends.
#pragma once

#include "battle/battle_state.h"

namespace GameManager {

/// Buries the dead, then does the first that applies: ends the fight, runs a queued event, gives the hero the turn
/// back after a doll's skill, or starts the turn of the fighter whose time comes first.
void StartOneRoundBattle();

/// Breaks off whatever the fight has under way, with no result.
void StopFighting();
/// Ends the run, in a fight or out of one.
void GameOver(bool won);

}  // namespace GameManager
