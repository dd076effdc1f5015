// One blow, from the roll to dodge it to the threat that it earns.
#pragma once

#include "battle/battle_state.h"

/// How much harder the all-in blessing strikes, and so how much harder it recoils.
inline constexpr double kAllInFactor = 10;

namespace GameManager {

/// Resolves and shows one hit of `damage` (positive): instant kills, dodge, critical hit, the giver's on-hit effects,
/// reflection and threat.
void Battle_Attack(Fighter giver, Fighter taker, double damage, DamageType type, ElementTag element);

}  // namespace GameManager
