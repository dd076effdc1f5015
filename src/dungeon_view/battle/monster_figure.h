// How a monster's picture moves. `bone` is the pivot that holds the picture "img".
#pragma once

#include "engine/scene/node.h"

namespace ViewDungeon {

// Each of these cuts short the one before. The first two end in breathing.
void PlayMonsterAttack(const Node& bone);
void PlayMonsterHurt(const Node& bone);
void PlayMonsterDeath(const Node& bone);

}  // namespace ViewDungeon
