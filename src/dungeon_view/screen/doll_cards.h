// The hero's figure and the doll cards, which stand on the hero's panel and step up to the monsters for a fight.
#pragma once

#include <string_view>

#include "battle/battle_state.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// The child of "Battleground/Heroes" for a slot of the hero's side: 0 is the hero's figure, 1 to 6 are doll cards.
Node PartySlot(int slot);

/// Shows the card with the doll's portrait and icons, and an empty time line.
void DressDollCard(const Node& card, const Fighter& doll);
void ShowDollHealth(const Node& card, const Fighter& doll);

/// Redraws the dolls' health, fuel and marks. With `init` it also sets the pictures and empties the gauges.
void Refresh_dolls(bool init);
/// Fills the fuel gauge of a doll's card to the share `per`: at once with `init`, else in a short tween.
void Helper_fuel_bar(int no, float per, std::string_view txt, bool init);
/// Hides everything in a card's bubble.
void CloseBubble(const Node& card);
/// Shows on a card, or on the hero's panel, how much the monsters want to hit that slot.
void ShowThreat(const Node& panel, int slot);

/// Moves a row of the hero's figure and the cards to where it fights.
void StepForward(const Node& row);
void StepDollsForward();
/// Undoes that, when a fight is over or fled from.
void StepHeroesBack();

}  // namespace ViewDungeon
