// The monsters' side of a fight on the dungeon page. Slot k always shows the fight's monster k.
#pragma once

#include "battle/battle_state.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// The child of "Battleground/Monsters"; the slot itself is the button that picks its monster as a target.
Node MonsterSlot(int slot);
/// Shows the slot with the monster's name, icons and breathing picture.
void DressMonsterSlot(const Node& slot, const HeroInDungeon& monster);
void ShowMonsterHealth(const Node& bar, const HeroInDungeon& monster);

/// Turns the page into the battleground, until RefreshDungeonRoom brings the map back.
void InitBattleground(RoomType type);
/// Redraws all that changes during a fight: health, buffs, announced skills, the dolls and the hero's panel.
void RefreshBattleground();
/// Redraws a slot for a monster that has just changed form or been summoned into it.
void ShowNewcomer(const Node& slot, const HeroInDungeon& monster);

}  // namespace ViewDungeon
