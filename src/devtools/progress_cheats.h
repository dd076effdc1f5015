// The developer's short cuts through levels, missions and the map. They change the records; the caller redraws.
#pragma once

#include "core/records/doll.h"
#include "core/records/equipment.h"

namespace GameManager {

void AddCatLvl();
/// A level and a talent point, past any cap.
void AddHeroLvl();
void ResetOrvulanLvl();
/// Puts a new hero of the first class in the current one's place.
void ResetHeroLvl();
void ChangeHeroStar(int star);

/// Neither passes the cat's level.
void AddDollLvl(Doll& doll, int levels);
void AddEquipLvl(Equipment& equip, int levels);
void ChangeDollStar(Doll& doll, int star);
void ChangeEquipStar(Equipment& equip, int star);

void ResetSmithLevel();
void ResetItemSmithLevel();

void FinishMissionNow();
void FinishAllQuest();

void UnlockAllDiff();
/// These two reach only the first eighteen dreams.
void UnlockAllMap();
void ClearUnlockAllMap();

}  // namespace GameManager

/// Resets of the whole story and the whole map.
namespace ZrDebugItem {

/// Back to before the first mission, which the caller then starts.
void ResetMissions();
void ResetMapDungeons();
void UnlockNextMapDungeon();
void UnlockAllMapDungeon();

}  // namespace ZrDebugItem
