#pragma once

#include <vector>

#include "battle/battle_view.h"
#include "core/records/hero_in_dungeon.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/time/sequence.h"

namespace ViewManager {

/// Shows a skill's effect (a layout of "Animation/SkillEffects/") for its time, then takes it away. `battleground`
/// holds "Heroes/Charactor" and "Monsters", whose children are the slots of `monsters`; an empty slot is null there.
Sequence AnimationPlayer(SkillEffectPlay play, Node battleground, std::vector<Ref<HeroInDungeon>> monsters);

/// Jolts a monster's slot once a second, unless the monster is stunned, until it is stopped.
Sequence Shake(Node slot, Ref<HeroInDungeon> monster);

}  // namespace ViewManager
