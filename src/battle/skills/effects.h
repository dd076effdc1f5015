// What each message of a battle event does. A new skill needs a row in "CSV/Skill", a line in its family's table, and
// its description's numbers in skill_figures.cpp.
#pragma once

#include <span>
#include <string_view>

#include "battle/skills/cast.h"

using Effect = Sequence (*)(Cast);

/// Null for a message that does nothing when carried out: a passive skill, or the lost turn of a stunned fighter.
Effect FindEffect(std::string_view msg);

struct SkillEffect {
    SkillType skill;
    Effect effect;
};

struct KeywordEffect {
    std::string_view msg;
    Effect effect;
};

std::span<const KeywordEffect> KeywordEffects();
std::span<const SkillEffect> HeroAttackSkills();
std::span<const SkillEffect> HeroSupportSkills();
std::span<const SkillEffect> MonsterSkills();
std::span<const SkillEffect> DollSkills();
