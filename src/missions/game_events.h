// What the player does, told to everything that counts it: routines, achievements, commissions and the mission.
// Report after the deed is done. The listeners change their records in memory; the reporter's next save writes them.
#pragma once

#include <string>

#include "core/records/equipment.h"

namespace GameEvents {

/// A run of the current dream starts: it is the mission's run when that dream is the mission's location.
void RunStarted();
/// The dungeon page is set up for the current floor. On a mission run this may start a halfway dialogue.
void FloorEntered();
/// A monster has fallen; a `boss` stood first in line in a boss room.
void MonsterFell(const std::string& monster_id, bool boss);
/// The loot of a treasure room is rolled.
void ChestOpened();
/// A cursed chest is paid for, or its guard challenged.
void CursedChestOpened();
void DefenceUsed();
/// A run has ended in a win on its dream's last floor.
void DreamFinished();

/// Once for every single level that the piece gains.
void EquipLevelGained(const Equipment& piece);
void EquipStarGained(const Equipment& piece);
void HeroLevelGained(int new_level);
void TalentLearned(const std::string& talent_id);

void ItemForged();
void EquipForged(const Equipment& piece);
/// The forge's result is doubled by a second piece.
void ForgedEquipDoubled(const Equipment& piece);
/// One smithing has produced `count` pieces of equipment.
void EquipSmithed(int count);
void ItemUsedAtHome(const std::string& item_id);
void ItemUsedInDungeon(const std::string& item_id);

void CompanionFed(double level);
/// `kind` is "hero" or "doll".
void ClipsDrawn(const std::string& kind);

}  // namespace GameEvents
