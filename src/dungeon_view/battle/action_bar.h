// The row of cards from which the player picks the hero's action.
#pragma once

#include <vector>

#include "core/records/battle_event.h"

namespace ViewDungeon {

/// Deals this turn's cards, and arms the targets of the first one, the plain attack.
void SetupQuickUseBar(const std::vector<SkillCard>& cards);
/// Returns to the bar from anything that was picked but not played. Does nothing unless the hero's choice is open.
void ResetQuickUseBar();
/// Ends the hero's choice on screen. The bar itself stays, and ignores taps.
void CloseSkillcards();

/// Arms the bubbles of the dolls whose skill is ready.
void RefreshDollSkill();

/// Puts the bar and the quick-use slots away.
void HideActionBar();

/// Registers the layout actions of the hero's choice.
void RegisterChoiceActions();

}  // namespace ViewDungeon
