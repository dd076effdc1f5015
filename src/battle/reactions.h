#pragma once

#include "core/records/battle_event.h"

namespace GameManager {

/// Queues what a finished action sets off: the allies' follow-up attacks, and the recoil of an all-in blow.
void ReactActivator(const BattleEvent& event);

}  // namespace GameManager
