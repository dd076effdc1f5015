// The hero who fights in a run: a copy of the home hero that grows with the run's points, gear and blessings.
#pragma once

#include <string>

#include "core/constant.h"
#include "core/records/equipment.h"

namespace DungeonManager {

/// Recomputes the run hero's statistics and lasting buffs, and refills the shield. `init` is for the start of a run:
/// the starting items act, and health and mana are filled.
void UpdateHeroStatus(bool init = false);

/// The one-time effect of a starting item; other ids do nothing.
void ApplyInitBuffItem(const std::string& id);

/// Gives the run hero the defence skill, followed by a copy of every skill learned at home.
void RefreshSkill();

/// The element of the weapon worn in the run.
ElementTag Get_hero_eletag();
double GetExpNeedLvlUp();

}  // namespace DungeonManager

namespace GameManager {

/// Wears a piece of the run bag in `slot`, or takes the slot's piece off when `piece` is null. Refuses with a toast.
void WearEquipInDungeon(Ref<Equipment> piece, int slot);

/// Flips an on/off setting and returns its new state.
bool ToggleSettingInDungeon(SettingType type);

}  // namespace GameManager
