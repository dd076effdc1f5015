#pragma once

#include <string>

#include "battle/battle_view.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// Where a blow's effect plays: in world units, from the hero's "Head" or a monster's "Bone".
inline constexpr Vec2 kBlowOnHero{1.5f, 2};
inline constexpr Vec2 kOnMonster{0, 2};

// How fighters move when they attack, are hurt or die, without effects. The idle battle's page shares these.
void MoveHero(const Node& page, FighterAnim anim);
void MoveDoll(const Node& card, FighterAnim anim);
void MoveMonster(const Node& slot, FighterAnim anim);

/// Plays `anim` where the fighter stands and floats `number` from there, unless it is empty. A fighter that is in no
/// slot is ignored.
void BattleAnim(const Fighter& actor, FighterAnim anim, const std::string& number, TextTint tint);

}  // namespace ViewDungeon
