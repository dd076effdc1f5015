#pragma once

#include "economy/goods.h"
#include "engine/scene/node.h"

/// Shows a promised reward in a kit Slot, whose tap opens the details. A piece of equipment is only a sample roll.
void PresentReward(const Node& slot, const Reward& reward);
