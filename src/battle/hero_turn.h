// The hero's turn: statuses act, then the player picks a card or auto battle picks for them.
#pragma once

#include <string>

#include "battle/battle_state.h"

namespace GameManager {

/// `replay` gives the turn back after a doll's skill: no status acts and nothing counts down.
Sequence PlayerTurn(double wait_seconds, bool replay);

/// Plays the hero's turn by itself. The screen calls it when auto battle is switched on during the choice.
void AutoBattle();

bool Battle_CanLauchSkill(const HeroInDungeon& giver, const Skill& skill);

/// Whether this is the card that opens the scrolls. It is never played itself: the chosen scroll's card is.
bool IsScrollCard(const SkillCard& card);
/// The card that casts a scroll of the run bag, using one up.
SkillCard ScrollCard(const std::string& scroll_id);

/// Whether a doll stands, has an active skill, and has the fuel for it.
bool IsDollSkillReady(const Fighter& doll);
/// The card of a ready doll's skill. Playing it does not spend the hero's turn.
SkillCard DollSkillCard(const Fighter& doll);

/// The player's answer: closes the choice and carries the card out, on `target` if it needs one. Ignored while no
/// choice is open, and for a card that is not active.
void PlayCard(const SkillCard& card, const Fighter& target = nullptr);

/// Ends the hero's choice, and with it a doll skill that was picked but not played.
void CloseHeroChoice();

}  // namespace GameManager
