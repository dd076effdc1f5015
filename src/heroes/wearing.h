// Putting equipment on the current hero at home.
#pragma once

#include "core/records/equipment.h"

namespace GameManager {

/// Puts the piece into the slot, or empties the slot for null, and saves. What was there goes to the bag, however full
/// that is. A closed slot or a piece above the hero's level is refused with a toast.
void WearEquip(const Ref<Equipment>& selectEquip, int replaceIndex);
/// Wears the piece with the highest attribute total in every open slot. Where that piece is above the hero's level, no
/// other is tried.
void AutoEquip();

}  // namespace GameManager
