// Plays runs with no screen, on whatever tables are loaded.
#pragma once

#include <memory>
#include <string>

/// Stands in for the dungeon screen and for the person in front of it: it plugs itself into the run's ports and the
/// notices, answers every panel, fights on auto battle and walks by the map. Make a new one after a restart.
class RunPlayer {
public:
    enum class Outcome { Won, Lost, Stuck };

    struct Habits {
        /// Looks into side rooms as long as the sanity lasts; otherwise heads straight for the stairs.
        bool explores = true;
        /// Throws a die when the party falls.
        bool gambles = true;
    };

    RunPlayer() : RunPlayer(Habits{}) {}
    explicit RunPlayer(Habits habits);

    /// False when the energy was short.
    bool Enter(const std::string& dream_id, int floor = 1);
    /// Takes up a run that was loaded from its save.
    void Resume();

    /// Does one thing, such as a tap, a step or a moment of a fight, and ends the frame. False once back home.
    bool Act();
    /// Acts until the loot is claimed and the home screen is back.
    Outcome PlayToEnd();

    int fights_won() const;

private:
    class Screen;

    bool UseRoom();

    Habits habits_;
    std::shared_ptr<Screen> screen_;
};
