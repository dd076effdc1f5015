// The effects that skills leave on the battleground.
#pragma once

#include "battle/battle_view.h"

namespace ViewDungeon {

void PlaySkillEffect(const SkillEffectPlay& play);
/// Jolts a monster's slot once a second until StopShake, in place of an earlier shake of that cause.
void StartShake(int monster_slot, ShakeCause cause);
void StopShake(int monster_slot, ShakeCause cause);

}  // namespace ViewDungeon
