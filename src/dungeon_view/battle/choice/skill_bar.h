// The bar that describes the card or item in hand while the player looks for a target.
#pragma once

#include "core/records/battle_event.h"
#include "core/records/item.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

Node SkillBar();

/// Takes a card of the hero's in hand. The scroll card opens the scrolls instead.
void OfferCard(const SkillCard& card);
/// Shows the card and arms its targets. One that cannot be played says why, and can only be put back.
void Setup_skill_bar(const SkillCard& card);

/// Takes a stack of the run bag in hand; a sanity item is used at once. In a fight, only the hero's choice allows it.
void Set_item_target(const Ref<Item>& item);

}  // namespace ViewDungeon
