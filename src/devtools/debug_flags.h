// The developer's switches. All are off at every start, and none is saved.
#pragma once

#include "engine/base/state.h"

struct DebugFlags {
    /// The monsters are gone whenever a fight picks its next actor.
    bool debug_winFight = false;
    /// The run's hero is healed after every change of hit points.
    bool debug_immute = false;
    /// Smithing needs no materials, and the current mission counts as finished.
    bool debug_cheat = false;
    bool debug_showmap = false;
    bool debug_showexit = false;
    /// No wait between the actions of a fight.
    bool debug_speedup = false;
    /// A run starts with 99999 sanity.
    bool debug_sancheat = false;
    bool debug_ingameConsole = false;
    bool debug_ShowThreat = false;
};

namespace GameManager {

inline DebugFlags& debug() { return AppState<DebugFlags>(); }

}  // namespace GameManager
