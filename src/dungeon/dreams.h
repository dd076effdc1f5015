// The table of dreams: their floors, rooms, monsters and difficulty. An id the table lacks is a logged error.
#pragma once

#include <string>
#include <vector>

#include "core/constant.h"

/// How hard a dream's monsters are: `x` is the hard index, `y` how fast they grow from floor to floor.
struct DiffPair {
    float x = 0;
    float y = 0;
};

namespace DungeonManager {

void LoadDreamTable();
bool HasDream(const std::string& dream_id);
/// The number after "Dungeon_"; 0 when there is none.
int DreamNumber(const std::string& dream_id);

/// 0 marks a wave dream, whose only floor is a single wave room.
int GetMaxFloorOfDungeon(const std::string& dream_id);
/// The floor count of the current dream.
int GetMaxFloorOfDungeon();
bool IsOnLastFloor();
/// The number of waves of the current dream, which must be a wave dream.
int GetMaxWave();

/// "1-8" for the dream numbered 7; dreams with a negative number have a name of their own.
std::string GetDunName(const std::string& dream_id);
DiffPair GetDiffPair(const std::string& dream_id);
double GetDungeonHardIndex(const std::string& dream_id);
/// The dream's number plus one.
double GetDungeonSimpleIndex(const std::string& dream_id);
/// The team power recommended at the current difficulty.
double Get_dungeon_power_index(const std::string& dream_id);
int Get_dungeon_bg_index(const std::string& dream_id);
/// The key of the dream's drop table, the same at every difficulty.
std::string GetRewardID(const std::string& dream_id);

/// The dream's ordinary monsters.
std::vector<std::string> GetMonsterPool(const std::string& dream_id);
/// Draws the monster that leads a fight room. A floor with no boss of its own gets an ordinary monster.
std::string GetMonsterID(const std::string& dream_id, int floor, RoomType type);
/// The monster that leads the last wave of a wave dream.
std::string GetWaveLeader(const std::string& dream_id);
/// Draws a level for a monster on the current floor.
double Get_monster_lvl();

/// Draws the number of empty rooms or of monster rooms (in a wave dream, of waves) that the table asks of a floor.
int DrawEmptyRoomCount(const std::string& dream_id);
int DrawMonsterRoomCount(const std::string& dream_id);

}  // namespace DungeonManager
