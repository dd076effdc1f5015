#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/constant.h"
#include "core/records/equipment.h"
#include "core/records/hero_data.h"
#include "core/records/skill.h"

/// VIT, HEL, SPI, DEX and LUC, in the order of AttrType.
using Attributes = std::array<double, 5>;

/// The current hero's strength, which is computed and never stored. With `in_dungeon` the attributes, worn pieces,
/// blessings and items are the run's; class, star, talents, skills and the set bonus are always the home hero's.
namespace DataManager {

/// The points that one level in a run gives, by hero class: the five attributes, then their sum.
inline constexpr std::array<std::array<int, 6>, kHeroClassCount> BoostPoints = {{
    {2, 3, 2, 2, 1, 10},
    {3, 5, 9, 4, 3, 24},
    {10, 6, 5, 5, 4, 30},
    {5, 8, 15, 7, 5, 40},
    {14, 9, 14, 8, 5, 50},
    {14, 9, 14, 8, 5, 50},
    {12, 7, 6, 6, 4, 35},
    {5, 6, 4, 3, 2, 20},
    {2, 3, 5, 3, 2, 15},
}};

/// Base, companion bonus and talents, without equipment.
double GetHeroAtt(AttrType attr, bool in_dungeon);
double GetTalentAttBonus(AttrType attr);
double GetEquipBonusAtt(AttrType attr, bool in_dungeon);

/// Null when the hero has not learned it.
Ref<Skill> GetCurHeroSkill(SkillType id);
Ref<Skill> GetCurHeroSkill(std::string_view name);
int GetCurHeroTalentLvl(std::string_view id);
/// 0 when the player owns no hero of the class.
int GetHeroStar(int hero_class);

/// The class formula with the star factor, before any other bonus.
double GetStatusNum(StatType stat, const Attributes& attributes);
/// What so many points add to the statistic: the class formula with the star factor, but without the statistic's
/// base (the critical multiplier's) and its bound, which belong to the whole figure and not to a change of it.
double GetStatusShare(StatType stat, const Attributes& attributes);
/// What the statistic's passive skill adds to `value`.
double GetSkillBonus(StatType stat, double value);
/// The multiplier earned by collecting heroes and their stars.
double GetHeroUnlockBonus(StatType stat);
/// The final value.
double GetStatusNumTotal(StatType stat, bool in_dungeon);

const std::vector<Ref<Equipment>>& WornEquipment(bool in_dungeon);
/// The set that helmet, clothes and shoes all belong to; empty when there is none.
std::string GetCurEquipGroup();
double GetTotalSheild(bool in_dungeon);
ElementTag Get_hero_eletag();

}  // namespace DataManager
