// Whether the hero or a piece of equipment could grow now. These drive red dots and change nothing.
#pragma once

#include "core/records/equipment.h"

namespace GameManager {

constexpr int HeroUnlockClips(int hero_class) { return 5 * hero_class + 10; }

/// The clips of every fifth level are not considered.
bool Can_lvl_up_hero();
/// Whether feeding it the whole bag would raise it. Coins are not considered, here or for a star.
bool Can_lvl_up_equip(const Equipment& equip);
bool Can_star_up_equip(const Equipment& equip);
/// Whether `piece` can be used up for the next star of `target`.
bool MatchesForStar(const Equipment& piece, const Equipment& target);

}  // namespace GameManager
