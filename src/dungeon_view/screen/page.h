// Opening the dungeon page, and the hub that redraws it after nearly everything that happens in a run.
#pragma once

namespace ViewDungeon {

/// Prepares the freshly loaded screen.
void Init();

/// Opens the page on a new floor. With `init` it also plays the opening of a run.
void EnterDungeonPage(bool init);
/// Takes the open run up again from the between-runs page.
void BackToDungeon();

/// Shows the room that the player has just reached by a step in `dir`, or by `kNoMove`.
void EnterDungeonRoom(int dir);

/// Closes the run's windows, lifts the move lock and redraws the page for the current room, whose content may lock
/// moves again. During a fight it only closes the settings.
void RefreshDungeonRoom();

/// Closes what a player can have open over a fight: its details and lists, the bag and the hero's page with their
/// gear, the settings and the sanity trades. An auto battle can lose the fight, or end the run, beneath them.
void CloseFightWindows();

/// Shows an arrow for each tunnel of the current room.
void ShowMoveButtons();

}  // namespace ViewDungeon
