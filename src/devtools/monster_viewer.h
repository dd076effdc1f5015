// Calls up any monster of the table, to be looked at in a fight.
#pragma once

#include <vector>

struct MonsterViewer {
    /// The monsters' numbers, in the table's order.
    std::vector<int> content;
    /// The position on show.
    int j = 502;
};

namespace GameManager {

MonsterViewer& monsterViewer();

/// Lists the monsters.
void monsterid();
/// Starts the fight afresh against two of the monster at position `j`. Does nothing when there is none, or no fight.
void monsterchange();

}  // namespace GameManager
