/*
 * Lists the monster numbers of the table and restarts a running fight against the one at the
 * chosen position. `monsterid` must fill the list first: while it is empty, `monsterchange` does
 * nothing.
 */
#include "devtools/monster_viewer.h"

#include "battle/battle_state.h"
#include "battle/scheduler.h"
#include "battle/setup.h"
#include "core/table.h"
#include "dungeon/monsters.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace GameManager {

MonsterViewer& monsterViewer() { return AppState<MonsterViewer>(); }

void monsterid() {
    std::vector<int>& numbers = monsterViewer().content;
    numbers.clear();
    for (const Row& row : DataManager::LoadCSV("CSV/Monster")) {
        // "Mon_12" gives 12; a key without a readable number is left out, so a position may differ
        // from the row.
        if (const auto number = ParseInt(CutAt(row.key(), '_').after)) numbers.push_back(*number);
    }
}

void monsterchange() {
    const auto& [content, j] = monsterViewer();
    if (j < 0 || j >= std::ssize(content) || !battle().fighting) return;
    StopFighting();
    for (const int slot : {1, 2}) {
        battle().monstersInBattle[slot] =
            MonsterManager::GetAMonster(Format("Mon_{0}", content[j]), 1, RoomType::MonsterRoom);
    }
    StartFighting(RoomType::MonsterRoom);
}

}  // namespace GameManager
