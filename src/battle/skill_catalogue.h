// The table of skills. A skill's id is the name of its SkillType member.
#pragma once

#include <optional>
#include <string>

#include "core/records/battle_event.h"

/// What each round of the hero's guard adds to its mana cost.
inline constexpr int kGuardManaPerRound = 5;

namespace SkillManager {

void Init();

/// "Null" for an id that the table lacks; so are the descriptions.
std::string GetName(const std::string& id);
/// The description, with the numbers of that level filled in.
std::string GetDes(const std::string& id, int level, bool of_buff = false);
/// The description of the buff that the skill leaves.
std::string GetBuffDesByID(const std::string& id, int level);

/// Who uses the skill; −1 for an id that the table lacks.
int GetHeroClass(const std::string& id);
/// Whether the skill's cost is also taken from its user's fuel.
bool IsDollSkill(const std::string& id);
TargetKind GetPointer(const std::string& id);
int GetCoolDown(const std::string& id);
int GetCost(const std::string& id);
DamageType Damage_type(const std::string& id);
int Active_type(const std::string& id);
/// Whether the skill is played, as a card or from a doll's bubble. All others are passive.
bool IsActive(const std::string& id);
/// Nothing when the skill takes its user's element.
std::optional<ElementTag> Element_tag(const std::string& id);

/// Nothing for an id that names no skill.
std::optional<SkillType> GetSkillTypeByID(const std::string& id);
/// A new record at level 1. An id that names no skill is a logged error, and gives null.
Ref<Skill> GetSkillByID(const std::string& id);

/// How many rounds the hero's guard lasts, and how much it takes off each blow.
int GetDefenseRoundBy(double physical_defence, double magic_defence);
float GetDefenseValueBy(double physical_defence, double magic_defence);
/// The guard's description, with the numbers of this fighter.
std::string GetDefenseDes(const HeroInDungeon& unit);

}  // namespace SkillManager
