// A doll as it stands on the battle line.
#pragma once

#include "core/records/doll.h"
#include "core/records/hero_in_dungeon.h"

namespace DollManager {

/// A new fighter, with its share of the current hero's strength. An empty team slot gives null.
Ref<HeroInDungeon> DollinDungeon(const Ref<Doll>& doll);
/// Grows a doll's fighter by the levels the run's hero has just gained. Any other fighter is left alone.
void LvlupInDungeon(HeroInDungeon& fighter, int levels);
double Get_power_index(const Doll& doll);

}  // namespace DollManager
