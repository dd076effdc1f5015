#pragma once

#include <string>

#include "support/play/commands.h"

/// The real game on the dungeon screen, in a run with six dolls. It needs a Sandbox around it.
class ScreenFight {
public:
    ScreenFight();

    /// Runs lines of a play script.
    void Play(const std::string& script);
    /// Starts a fight ("BossRoom Mon_6 Mon_0") and holds it before anybody has acted.
    void Stage(const std::string& line_up);

    Driver driver;

private:
    Commands commands_;
};
