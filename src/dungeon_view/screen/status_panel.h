// The hero's panel at the foot of the dungeon page.
#pragma once

namespace ViewDungeon {

/// Redraws the hero's level, bars and marks from the run, and with them the header's sanity and the exchanges left.
void RefreshDungeonStatus();

}  // namespace ViewDungeon
