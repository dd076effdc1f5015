// The idle battle's simple turns. It borrows a real fight's slots and time lines, but knows no skills, buffs or
// defence.
#pragma once

#include <vector>

#include "battle/battle_state.h"
#include "battle/battle_view.h"

namespace OfflineManager {

/// A fighter acts once for each time that it has gathered more than this.
inline constexpr double kActionTime = 1000;

/// How the target of a blow takes it.
struct Reaction {
    Fighter victim;
    FighterAnim anim = FighterAnim::Hurt;
};

/// Lets time pass until somebody is due, and gives those who are: the party in slot order, then the monsters, dead or
/// alive. Empty when nobody has any speed.
std::vector<Fighter> RefreshBattleTime(BattleState& fight);

/// Lands the blows of all the attackers, until the last monster falls. The party only flinches and loses nothing.
std::vector<Reaction> Attacktarget(const BattleState& fight, const std::vector<Fighter>& attackers);

/// True when every monster is down.
bool Alive_master(const BattleState& fight);

}  // namespace OfflineManager
