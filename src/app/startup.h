#pragma once

// The life of the game's records, from launch to quit. None of this needs a screen.
namespace GameManager {

// Loads every table and record, makes a fresh game when there is no progress to load, and starts the clocks and the
// music. Load the texts (Language::Init) and plug in the Notices first: a damaged save is reported from here.
void Start();

// Replaces the records with those of a fresh game, without saving them. The run, the welfare timers, the idle chest
// and the account stay.
void InitData();

// True the first time it is asked, and never again for this player.
bool TakeOpeningTurn();

// Where the start button leads.
enum class Beginning { OpenRun, Home, NewGame };
Beginning ChooseBeginning();
// Begins the game for Beginning::NewGame. Start has already copied a save of another version aside.
void BeginNewGame();

// Both have written the records to disk when they return.
void OnApplicationPause();
void OnApplicationQuit();

}  // namespace GameManager
