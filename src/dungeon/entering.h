// Into a dream, and from floor to floor.
#pragma once

#include <string>

/// How often a run may exchange sanity for health, or gems for sanity.
inline constexpr int kSanityExchanges = 10;

namespace GameManager {

/// Makes a dream the current one, to be entered from its first floor. Its detail page calls this on opening.
void ChooseDream(const std::string& dream_id);

/// With `init`, starts a run of the current dream on `floor`, or refuses with a toast when the energy is short
/// (`offline` waives it). Without, enters that floor of the open run.
void EnterDungeon(int floor, bool init, bool offline = false);

/// Puts the supply items back into the home bag.
void Unload_supply_item();

/// Leaves the floor by its stairs: the curtain, now and then the market, then `GoToNextLevel`.
void Go_deeper_in_dream();
void GoToNextLevel();

/// Books `floor` of the current dream as finished, and opens the area or difficulty that this earns.
void RecordFinishedDunLvl(int floor);
/// Leaves the message that the dream map shows once.
void MakeUnlockMsg(int hard, int area);

/// Pays the current dream's sweep rewards without a run. The caller takes the energy.
void InstantClear();

}  // namespace GameManager
