// Choosing a dream: which are open, the floor to start on, what they may drop, and the sweep that skips the run.
#pragma once

#include <string>
#include <vector>

#include "core/records/dream.h"

namespace DungeonManager {

/// The map's dreams are numbered from 0, in the order in which they open.
inline constexpr int kMapDreams = 51;

std::string DreamId(int number);
/// A dream opens once the one before it has been cleared.
bool IsDreamOpen(int number);
/// The last open dream before a closed one, or the last dream when all are open.
int FrontierDream();
/// How far an uncleared dream has been walked, in whole percent.
int DreamProgress(const std::string& dream_id);
/// Whether the last dream of a region, which its background number names, has been cleared.
bool IsRegionCleared(int region);

/// Ids without repeats, in the order in which the dream's drop table first names them.
struct PossibleDrops {
    std::vector<std::string> items;
    std::vector<std::string> equips;
};
PossibleDrops GetPossibleDrops(const std::string& dream_id);

int InstantClearEnergyCost(const std::string& dream_id);

}  // namespace DungeonManager

namespace GameManager {

/// Forgets that the dream was reached through a mission's or a commission's shortcut.
void ClearShortcutFlags();

/// Each says whether the start floor changed. It stays between 1 and the deepest floor cleared.
bool LowerStartFloor();
bool RaiseStartFloor();

/// Takes the energy and sweeps the current dream, or says that the energy is short.
void PayForInstantClear();
/// Grants every entry of group `no` of the dream's sweep drops, and saves.
void ClaimPassReward(const Dream& dream, int no);

}  // namespace GameManager
