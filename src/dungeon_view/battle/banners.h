// What sweeps across the battleground. Both take 0.95 seconds, and a new one replaces the one before.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace ViewDungeon {

/// Sweeps `msg` past, or the boss's warning in its place, and then runs `action`, which may be empty.
void BattleBeginAnim(bool boss, const Action& action, const std::string& msg);
/// The cut-in of a doll whose skill fires.
void DollSkillAnim(const std::string& id, const std::string& skill);

}  // namespace ViewDungeon
