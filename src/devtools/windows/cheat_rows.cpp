/*
 * Ties each value to the child button at the same position: in `kCheatLevels`, 10 belongs to child
 * 2.
 */
#include "devtools/windows/cheat_rows.h"

#include "core/game_data.h"

void BindCheatRow(const Node& panel, std::span<const int> values, const std::function<void(int)>& cheat) {
    const Node row = panel.Find("debug").SetActive(GameManager::flags().Debug_Mode);
    for (int index = 0; const int value : values) row.Child(index++).OnClick([cheat, value] { cheat(value); });
}
