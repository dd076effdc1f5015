#pragma once

#include "engine/scene/node.h"

namespace ViewDungeon {

/// Shows the current hero's head. One of the heads is mirrored, so the picture must have its pivot in the middle.
void ShowHeroPortrait(const Node& picture);
/// Fills a kit DamageCard for the current hero.
void ShowHeroDamage(const Node& card);

}  // namespace ViewDungeon
