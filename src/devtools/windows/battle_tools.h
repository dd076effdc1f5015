// The developer's tools on the dungeon page.
#pragma once

#include "core/records/hero_in_dungeon.h"
#include "engine/base/ref.h"

namespace ViewDungeon {

/// Edits a fighter's health, attack, speed and defence for the rest of the fight.
void OpenBattleConfigPanel(const Ref<HeroInDungeon>& hero);

/// Plays the event with that number, as its room would.
void AAADungeonEventTest(int num);

}  // namespace ViewDungeon
