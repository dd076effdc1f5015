#pragma once

#include "engine/scene/node.h"

namespace ViewDungeon {

/// Makes the picture "img" below `bone` breathe until its tweens are stopped. With `random` it starts somewhere within
/// a breath, so that neighbours are out of step.
void PlayMonsterIdle(const Node& bone, bool random);

}  // namespace ViewDungeon
