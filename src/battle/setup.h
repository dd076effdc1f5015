// Getting a fight ready: InitMonster when the room is shown, StartFighting when the player takes it on.
#pragma once

#include "battle/battle_state.h"
#include "battle/monster_lineup.h"

namespace GameManager {

/// Fills the hero slots from the run.
void InitHeros();

/// Starts the fight against the monsters of the last InitMonster.
void StartFighting(RoomType room);

}  // namespace GameManager
