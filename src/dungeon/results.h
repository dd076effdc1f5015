// The end of a run, and the way of its loot to the home inventories.
//
// The loot arrives exactly once. Each stage of the ending is saved with the run, and `ClaimInterruptedRun` finishes at
// the next start whatever the player quit in the middle of.
#pragma once

#include "dungeon/run.h"

/// Gems for doubling the loot on a result page.
inline constexpr int kDoubleLootPrice = 60;

namespace GameManager {

/// The run's side of `GameOver`, which calls it after stopping the fight: closes the run, pays the soul experience,
/// saves, and opens the experience page or, with no experience to show, the result pages. Ignored with no run open.
void EndRun(bool won);

/// Books the closed run, gathers what goes home (with the sanity bonus and the first-clear reward of a win), and
/// opens the result pages.
void ShowResultPanel();

/// What the result pages list, after the equipment found in the run (`D_equips`).
const RunEnding& RunResult();

/// Claims the loot and shows it in the claim panel, which leads home. With nothing to claim it goes home at once.
void ConfirmLoseItem();
/// The same, and marks the dream as cleared once.
void ConfirmWinItem();
/// Whichever of the two suits the run's outcome.
void ConfirmResult();
/// Takes the gems, doubles the loot and confirms; does nothing when the gems are short.
void ConfirmResultDoubled();
/// Plays a video, adds the run's coins once more if it is watched, and confirms either way.
void ConfirmResultWithVideo();
/// Adds coins to what goes home: the triple-coin offer.
void AddCoinsToResult(double coins);
/// Doubles the equipment and all items but the one-of-a-kind special ones.
void GetDoubleItems();
/// For 20 gems, takes a lost run's loot home with no claim panel.
void KeepAllItems();

/// Start-up calls this once the records are loaded: pays, with no page shown, a run that ended but was never claimed.
void ClaimInterruptedRun();

}  // namespace GameManager
