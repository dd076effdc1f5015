// The strip across the top of the dungeon page.
#pragma once

#include <string>

namespace ViewDungeon {

/// Writes the dream's name and the floor.
void ShowFloorInHeader();
/// Puts a wave dream's count, such as "2/5", in the floor's place.
void UpdateWaveNum(const std::string& count);

void ShowSanityInHeader();
/// Redraws sanity, the run's coins and the hint to trade sanity for health.
void RefreshHeader();

}  // namespace ViewDungeon
