// Timed effects on fighters: how they are given, act at the start of a turn, and run out.
#pragma once

#include <string_view>
#include <vector>

#include "battle/battle_state.h"

/// The rounds of a buff that never counts down.
inline constexpr int kEndlessRounds = -1;

/// Gives `unit` a new buff and returns it.
Ref<Buff> AddBuff(HeroInDungeon& unit, std::string_view name, BuffType kind, int rounds, double num = 0);
/// The same for a buff that the screen does not list.
Ref<Buff> AddHiddenBuff(HeroInDungeon& unit, std::string_view name, BuffType kind, int rounds, double num);
/// Gives a buff that multiplies both defences until it runs out.
void AddDefenceBuff(HeroInDungeon& unit, std::string_view name, int rounds, double factor);

/// Whether the unit's statuses cost it the turn that is beginning.
bool LosesTurn(const Fighter& unit);
/// Plays the statuses that act at the start of the unit's turn, a beat for each.
Sequence PlayTurnStatuses(Fighter unit);

namespace GameManager {

/// One round of the unit's buffs passes; those that run out are removed and give back what they changed.
void Battle_BuffCheckout(const Fighter& unit);

/// Copies of the unit's buffs, one for each kind, with the most rounds and the greatest value of that kind. A
/// copy is named after the first of its kind that is shown.
std::vector<Buff> Battle_get_combined_buffs(const HeroInDungeon& unit);

}  // namespace GameManager
