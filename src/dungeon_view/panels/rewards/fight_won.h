// The window that follows a won fight, or a room event that raises the hero's level.
#pragma once

#include "dungeon/ports.h"

namespace ViewDungeon {

/// Shows what was gained. Its Next button leads to the attribute points of new levels, or straight to the loot.
void BattleWinPanel(const RunGains& gains);

}  // namespace ViewDungeon
