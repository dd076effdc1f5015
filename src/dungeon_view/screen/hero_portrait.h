#pragma once

#include "engine/scene/node.h"

namespace ViewDungeon {

/// Shows the current hero's head. The picture must be pinned by its left edge, at x 0, since one of them is mirrored.
void ShowHeroPortrait(const Node& picture);
/// Fills a kit DamageCard for the current hero.
void ShowHeroDamage(const Node& card);

}  // namespace ViewDungeon
