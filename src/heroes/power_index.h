#pragma once

#include "core/records/equipment.h"
#include "core/records/hero_in_dungeon.h"
#include "core/records/record.h"

/// Strength summed up in one whole number.
namespace DataManager {

double Get_hero_power_index(bool in_dungeon);
/// Depends on the current hero's class and star; 0 for an empty slot.
double Get_equip_power(const Ref<Equipment>& equip);
double GetMonsterPower(const HeroInDungeon& fighter);
/// The hero and the worn pieces.
double GetTotalPowerIndex(bool in_dungeon);
/// The same at home, plus the doll team.
double Get_team_power();

}  // namespace DataManager

namespace GameManager {

/// Toasts how much the team's power has risen or fallen since it was `old`.
void Update_teampower_change(double old);

}  // namespace GameManager
