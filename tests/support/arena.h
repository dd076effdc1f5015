// A small dream with a few monsters, for fights in tests and benchmarks.
#pragma once

#include "core/constant.h"

/// Loads the arena's tables. "Dungeon_1" has ten floors; "Dungeon_2" is three waves.
void LoadArenaTables();

/// Opens a run that stands on `floor` in a room of this type, with the room's monsters lined up. The hero has
/// `points` in every attribute.
void EnterArenaRoom(RoomType type, int floor, double points, const char* monster_id = "Mon_0");

/// Gives the run's hero a spread of skills and blessings and two dolls, and switches auto battle on.
void MusterAutoParty();

/// Starts the fight of the current room and lets up to an hour pass; false if it is still going then.
bool FightItOut();
