/*
 * Loads the dream table and answers questions about a dream's size, rooms, monsters and
 * difficulty. LoadDreamTable has to run first. Row lookups go through RowOf, which logs an unknown
 * id, and the variants without an id take the current dream from the game data. A floor count of 0
 * marks a wave dream and changes how the boss and monster-room cells are used. curHard counts from
 * 0, so the formulas scale by curHard + 1.
 */
#include "dungeon/dreams.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "dungeon/odds.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace DungeonManager {
namespace {

// The five counts from Chests to Events are in the table, but fixed chances decide about those rooms.
enum class Col {
    Name,
    Difficulty,
    Power,
    Reward,
    Floors,
    EmptyRooms,
    MonsterRooms,
    Chests,
    CursedChests,
    MatBoxes,
    Blessings,
    Events,
    Bosses,
    Monsters,
    Background,
    Elites
};

struct DreamRow {
    std::string name;
    // Kept as a double beside the float copy in difficulty, so that the power and level formulas
    // do not use the rounded value.
    double hard_index = 0;
    DiffPair difficulty;
    double power = 0;
    std::string reward_id;
    int floors = 0;
    Span empty_rooms;
    Span monster_rooms;
    std::map<int, std::string> boss_by_floor;
    std::string wave_leader;
    std::vector<std::string> monsters;
    std::vector<std::string> elites;
    int background = 0;
};

void ParseDifficulty(const Row& row, DreamRow& dream) {
    const std::vector<std::string> pair = row.List(Col::Difficulty);
    // A malformed cell is reported and leaves the hard index and the difficulty at 0.
    if (pair.size() != 2) return row.Report("the difficulty is two numbers joined by \";\"");
    dream.hard_index = row.ToDouble(pair[0]);
    dream.difficulty = {static_cast<float>(dream.hard_index), static_cast<float>(row.ToDouble(pair[1]))};
}

void ParseBosses(const Row& row, DreamRow& dream) {
    // A wave dream's cell holds a single monster id; otherwise it lists entries such as "10@" plus
    // an id, for the boss of floor 10. The choice rests on dream.floors, so ParseDream has to set
    // that before this call. If a floor is named twice, emplace keeps the first boss.
    if (dream.floors == 0) {
        dream.wave_leader = row.Text(Col::Bosses);
        return;
    }
    for (const std::string& entry : row.List(Col::Bosses)) {
        const std::vector<std::string> parts = Split(entry, "@");
        if (parts.size() == 2) {
            dream.boss_by_floor.emplace(row.ToInt(parts[0]), parts[1]);
        } else {
            row.Report("a boss is a floor and a monster joined by \"@\"");
        }
    }
}

DreamRow ParseDream(const Row& row) {
    DreamRow dream;
    dream.name = row.Text(Col::Name);
    dream.power = row.Double(Col::Power);
    dream.reward_id = row.Text(Col::Reward);
    dream.floors = row.Int(Col::Floors);
    dream.empty_rooms = Span::Parse(row, Col::EmptyRooms, '>');
    dream.monster_rooms = Span::Parse(row, Col::MonsterRooms, '>');
    dream.monsters = row.List(Col::Monsters);
    dream.elites = row.List(Col::Elites);
    dream.background = row.Int(Col::Background);
    ParseDifficulty(row, dream);
    ParseBosses(row, dream);
    return dream;
}

Catalogue<DreamRow>& roomDict() { return AppState<Catalogue<DreamRow>>(); }

const DreamRow& RowOf(const std::string& dream_id) {
    // Logging does not stop the lookup: the caller gets a row of defaults, whose 0 floors look
    // like a wave dream. Ask HasDream first where that matters.
    if (!HasDream(dream_id)) Log::Error("There is no dream \"{}\"", dream_id);
    return roomDict()[dream_id];
}

const DreamRow& CurrentRow() { return RowOf(GameManager::data().dreamID); }

std::string DrawFrom(const std::vector<std::string>& pool, const std::string& dream_id) {
    if (!pool.empty()) return Random::Pick(pool);
    Log::Error("The dream \"{}\" has no monster to draw", dream_id);
    return {};
}

}  // namespace

void LoadDreamTable() { roomDict() = Catalogue<DreamRow>("CSV/Dungeon", ParseDream); }

bool HasDream(const std::string& dream_id) { return roomDict().Contains(dream_id); }

int DreamNumber(const std::string& dream_id) { return ParseInt(ReplaceAll(dream_id, "Dungeon_", "")).value_or(0); }

int GetMaxFloorOfDungeon(const std::string& dream_id) { return RowOf(dream_id).floors; }

int GetMaxFloorOfDungeon() { return CurrentRow().floors; }

// In a wave dream the floor count is 0, so this holds from the start.
bool IsOnLastFloor() { return GameManager::data().dreamlvl >= GetMaxFloorOfDungeon(); }

// A wave dream keeps its wave count in the monster-room span. The low end is read without a draw,
// so repeated calls agree.
int GetMaxWave() { return CurrentRow().monster_rooms.low; }

std::string GetDunName(const std::string& dream_id) {
    const int number = DreamNumber(dream_id);
    // The number comes from the id alone, so an id without one counts as 0 and reads "1-1" even if
    // the table lacks it.
    if (number >= 0) return "1-" + NumberText(number + 1);
    if (!HasDream(dream_id)) return "null";
    return Language::IsEnglish() ? Language::GetWord(dream_id + "_0") : RowOf(dream_id).name;
}

DiffPair GetDiffPair(const std::string& dream_id) { return RowOf(dream_id).difficulty; }

double GetDungeonHardIndex(const std::string& dream_id) { return RowOf(dream_id).hard_index; }

double GetDungeonSimpleIndex(const std::string& dream_id) { return DreamNumber(dream_id) + 1; }

double Get_dungeon_power_index(const std::string& dream_id) {
    const DreamRow& dream = RowOf(dream_id);
    const int difficulty = GameManager::data().curHard + 1;
    // Power 100, hard index 1.5 and curHard 1 give 100 × 2.25 × 4 = 900.
    return std::floor(dream.power * (dream.hard_index * dream.hard_index) * (difficulty * difficulty));
}

int Get_dungeon_bg_index(const std::string& dream_id) { return RowOf(dream_id).background; }

std::string GetRewardID(const std::string& dream_id) { return RowOf(dream_id).reward_id; }

std::vector<std::string> GetMonsterPool(const std::string& dream_id) { return RowOf(dream_id).monsters; }

std::string GetMonsterID(const std::string& dream_id, int floor, RoomType type) {
    const DreamRow& dream = RowOf(dream_id);
    // Elite rooms have no fallback to the ordinary monsters: with an empty elite pool, DrawFrom
    // logs an error and returns an empty id.
    if (type == RoomType::EliteRoom) return DrawFrom(dream.elites, dream_id);
    if (type == RoomType::BossRoom && dream.boss_by_floor.contains(floor)) return dream.boss_by_floor.at(floor);
    return DrawFrom(dream.monsters, dream_id);
}

std::string GetWaveLeader(const std::string& dream_id) { return RowOf(dream_id).wave_leader; }

double Get_monster_lvl() {
    const DreamRow& dream = CurrentRow();
    const int floor = GameManager::data().dreamlvl;
    const auto level_at = [&dream](double depth) {
        // With 5 floors, hard index 1 and curHard 0, floor 2 has depths 12 and 20. The distances
        // are 13 and about 20.6, so the bounds are levels 3 and 11. The floor count under the root
        // raises the levels in longer dreams, most strongly on early floors.
        const double distance = std::sqrt(depth * depth + static_cast<double>(dream.floors) * dream.floors);
        return RoundToInt(distance * dream.hard_index * (GameManager::data().curHard + 1) - 10);
    };
    const int low = floor < 2 ? 1 : level_at(8.0 * floor - 4);
    // In a very easy dream both bounds can fall below the first level.
    return std::max(1, Random::Range(low, level_at(8.0 * floor + 4)));
}

int DrawEmptyRoomCount(const std::string& dream_id) { return RowOf(dream_id).empty_rooms.Draw(); }

int DrawMonsterRoomCount(const std::string& dream_id) { return RowOf(dream_id).monster_rooms.Draw(); }

}  // namespace DungeonManager
