// Which monsters wait in a fight room, how strong they are and where they stand.
#pragma once

#include <string>

#include "battle/battle_state.h"
#include "dungeon/dreams.h"

enum class MonsterGroup { Ordinary, Elite, Boss };

namespace GameManager {

/// The factor by which the monster table's numbers grow for a dream's difficulty pair, at the chosen difficulty.
double GetMonsterStatsIndex(DiffPair dream, MonsterGroup group, int floor);
/// That factor for the current dream and floor, whatever a quest makes of the dream's difficulty.
double GetMonsterStatsIndex(MonsterGroup group);

/// Fills the monster slots for a fight room whose own monster is `monster_id`. `strength_factor` counts only in
/// monster rooms and for cursed chests.
void InitMonster(RoomType room, const std::string& monster_id, double strength_factor = 1);
/// Gives a boss the escorts that its skills call for, in place of any others, and tells the player.
void SummonBossEscorts();
/// A monster that joins a fight under way, or a new form of one.
Fighter SummonMonster(const std::string& id, MonsterGroup group);

/// Puts the monsters in display order, larger figures first. A boss or an elite keeps the first slot.
void ExchangeMonsterTransform(MonsterSlots& monsters, RoomType room);

}  // namespace GameManager
