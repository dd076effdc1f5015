// What follows when a fighter falls.
#pragma once

#include "battle/battle_state.h"

namespace GameManager {

/// After an action: pays the giver's rewards for a kill, revives a taker that can be, and buries the dead.
void Battle_AfterAttackCheck(Fighter giver, Fighter taker);

/// Empties a monster's slot and reports the kill. Heroes and dolls stay where they fell.
void Battle_BuryAHero(Fighter unit);
/// Does that for every monster that has fallen and still holds its slot.
void BuryDeadMonsters();

}  // namespace GameManager
