#pragma once

#include <string>

#include "battle/battle_view.h"

namespace ViewDungeon {

/// Plays `anim` where the fighter stands and floats `number` from there, unless it is empty. A fighter that is in no
/// slot is ignored.
void BattleAnim(const Fighter& actor, FighterAnim anim, const std::string& number, TextTint tint);

}  // namespace ViewDungeon
