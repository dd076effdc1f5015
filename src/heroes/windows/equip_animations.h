// How a piece of equipment is seen to grow. The records have changed, and are saved, before either starts.
#pragma once

#include "core/records/equipment.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// Flies the selected cells of the list into the slot `target`, lights that, and runs `result`. Taps are blocked
/// meanwhile.
void EquipAnimationStart(const Node& list, const Node& target, const Equipment& equip, const Action& result);

/// Shows the piece on the overlay `panel`, lighting its stars and attributes one by one. Taps pass through it.
void EquipStarUpAnimation(const Ref<Equipment>& equip, const Node& panel);

}  // namespace ViewHome
