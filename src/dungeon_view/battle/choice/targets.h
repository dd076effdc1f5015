// The places that a card or an item can be aimed at: the monsters, the party's bubbles, and the pad that stands for
// everything at once. Only one card or item is armed at a time.
#pragma once

#include "core/records/battle_event.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// The bubble of the hero (slot 0) or of a doll.
Node BubbleOf(int slot);

/// Points at what the card may be played on; a tap there plays it.
void SetupTargetBtn(const SkillCard& card);
/// The same for a stack of the run bag, in a fight or out of one.
void ArmItemTargets(const Ref<Item>& item);

/// Disarms every target, and the bubbles of ready dolls too.
void ClearTargetButton();

}  // namespace ViewDungeon
