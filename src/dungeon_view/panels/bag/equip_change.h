#pragma once

#include "core/records/equipment.h"
#include "engine/base/ref.h"

namespace ViewDungeon {

/// Compares what the run hero wears in `slot` with the run bag's pieces for it. `toequip`, if any, is chosen already.
/// `on_back` runs when the page has closed.
void Equip_change(int slot, const Action& on_back, const Ref<Equipment>& toequip = nullptr);

}  // namespace ViewDungeon
