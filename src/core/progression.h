#pragma once

#include "core/records/equipment.h"

// What growing costs, and where it stops. Unless told a level, these speak of the current hero.
namespace DataManager {

inline constexpr int EquipSmithMaxLvl = 25;
inline constexpr int ItemSmithMaxLvl = 20;

double GetCostForLvlUpHero();
double GetCostForLvlUpDoll(double level);
int GetCostOfFragmentForLvlUpHero();
double GetCostForEquipmentConsume1(const Equipment& equip);
// Memory clips for the next star.
int GetClipNumForStarUp();

double Get_ExpNeed_soul_lvl(int level);
int Get_ExpNeed_EquipSmith_lvl(int level);
int Get_ExpNeed_ItemSmith_lvl(int level);

// Experience stops at the level's need, with a toast; none of these raises a level. The smithing ones save.
void Add_soul_exp(double amount);
void Add_Equip_smith_exp(int amount);
void Add_Item_smith_exp(int amount);

int GetHeroMaxLvl();
int GetMaxHeroLvlInDungeon();
double Get_highest_hero_lvl();
// Whether the first four heroes have all reached their highest level.
bool CanOpenMemoryTrans();

}  // namespace DataManager
