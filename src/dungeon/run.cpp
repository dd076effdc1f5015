/*
 * Holds the one record of the current run in the application state, loads and saves it through the
 * archive, and finds rooms in it by position. `IsSound` tells whether a record's parts are
 * complete enough for code that uses them without null checks.
 */
#include "dungeon/run.h"

#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "dungeon/dreams.h"
#include "engine/base/state.h"

namespace DungeonManager {
namespace {

// A tunnel marked 1 must lead to a room: one that points off the floor or into rock makes the
// whole map unsound.
bool TunnelsLeadToRooms(const FloorMap& floor, GridPos position) {
    for (int dir = 0; dir < kDirections; ++dir) {
        if (floor[position]->tunnelList[dir] != 1) continue;
        const GridPos beyond = Neighbour(position, dir);
        if (!FloorMap::Contains(beyond) || !floor[beyond]) return false;
    }
    return true;
}

bool IsWalkable(const FloorMap& floor) {
    for (int x = 0; x < DungeonSize; ++x) {
        for (int y = 0; y < DungeonSize; ++y) {
            if (floor[{x, y}] && !TunnelsLeadToRooms(floor, {x, y})) return false;
        }
    }
    return true;
}

}  // namespace

double& Data::Attribute(AttrType attribute) {
    // Indexed by the enum's value without a range check, so the order here must match that of
    // `AttrType`.
    constexpr std::array kFields = {&Data::D_VIT, &Data::D_HEL, &Data::D_SPI, &Data::D_DEX, &Data::D_LUC};
    return this->*kFields[static_cast<size_t>(attribute)];
}

bool Data::IsSound() const {
    // The doll team and the worn gear may hold nulls for empty places, so only their sizes are
    // tested. Null quick-use slots are left to `QuickSlots::Relink`.
    return hero && dollsOnBat.size() == kDollTeamSize && D_equipOnBody.size() == kEquipSlots && AllPresent(D_equips) &&
           AllPresent(D_items) && AllPresent(D_BlessList) && AllPresent(D_BlessToGive) && AllPresent(D_DreamItems) &&
           IsWalkable(levelMap);
}

Data& data() { return AppState<Data>(); }

void Init() {
    LoadDreamTable();
    LoadData();
}

void LoadData() {
    ArchiveManager::Load(SaveFile::Run, data());
    // A run whose file is lost cannot be walked back into.
    if (!GetCurRoom()) DataManager::data().inDungeon = 0;
}

void SaveData() { ArchiveManager::Save(SaveFile::Run); }

Ref<Room> RoomAt(GridPos position) { return FloorMap::Contains(position) ? data().levelMap[position] : nullptr; }

Ref<Room> GetCurRoom() { return RoomAt(data().D_playerPos); }

}  // namespace DungeonManager
