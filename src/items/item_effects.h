// The effect of every item that can be used in a run.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_state.h"

struct ItemUse {
    std::string id;
    /// The strength that the item's rule gives it.
    double value = 0;
    /// The run's hero.
    Fighter giver;
    Fighter taker;
};

using ItemEffect = void (*)(const ItemUse&);

/// An item cannot be used where its effect is null.
struct ItemRule {
    std::string_view id;
    ItemEffect on_map = nullptr;
    ItemEffect in_battle = nullptr;
    double value = 0;
};

/// For an item with no use, a rule with no effects.
ItemRule FindItemRule(std::string_view id);
