// What a card shows, alike on the action bar, the skill bar, the wheel and the list.
#pragma once

#include <string>

#include "core/records/battle_event.h"
#include "engine/base/color.h"

namespace ViewDungeon {

/// The tint of a picture whose action is off or out of reach.
inline constexpr Color kGreyedOut{0.5f, 0.5f, 0.5f, 1};

/// The id of the card's skill, or "attack", "scroll" or "flee".
std::string ActionOf(const SkillCard& card);
std::string CardIconPath(const SkillCard& card);

/// Mana, or a doll's fuel. Like the rounds to wait, it is 0 for a card with no skill.
double CostOf(const SkillCard& card);
int RoundsToWait(const SkillCard& card);

/// What follows the name of a card that costs mana; empty for any other.
std::string ManaSuffix(const SkillCard& card);
/// Why a card that is not active cannot be played.
std::string RefusalOf(const SkillCard& card);

}  // namespace ViewDungeon
