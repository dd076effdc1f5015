#pragma once

// What the cat god's level has opened so far.
namespace DataManager {

int GetCurEquipSmithMaxLvl();
int GetCurItemSmithMaxLvl();
// Tries at the dice gamble in one run.
int GetMaxGambleTime();
int GetStartedSan();
int StartedSanAt(double cat_level);
// Items that may be carried into a run.
int GetCarryItemNumber();
// Open supply slots.
int GetStartedItemNum();

}  // namespace DataManager
