#include "dungeon/floor_generator.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "dungeon/dreams.h"
#include "dungeon/odds.h"
#include "dungeon/run.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace DungeonManager {
namespace {

// Rolled once a floor.
constexpr Odds kChestOdds = {20, 100};
constexpr Odds kCursedChestOdds = {5, 100};
constexpr Odds kMatBoxOdds = {95, 100};
constexpr Odds kEliteOdds = {69, 99};
// Rolled room by room.
constexpr Odds kTunnelOdds = {1, 2};
constexpr Odds kSkillShopOdds = {31, 200};
constexpr Odds kAdRoomOdds = {11, 100};
constexpr Odds kCampfireOdds = {31, 100};

/// Longer dreams have larger floors, up to this many more rooms of each of the two common kinds.
constexpr int kMaxExtraRooms = 20;
/// Nearly every attempt succeeds; only a table that asks for more rooms than the grid holds uses them all.
constexpr int kMaxAttempts = 1000;

std::vector<RoomType> FillRoomTypeBox(const std::string& dream_id) {
    const int floors = GetMaxFloorOfDungeon(dream_id);
    std::vector<RoomType> box;
    const auto put = [&box](RoomType type, int count) { box.insert(box.end(), std::max(count, 0), type); };
    put(RoomType::EmptyRoom, DrawEmptyRoomCount(dream_id));
    put(RoomType::MonsterRoom, DrawMonsterRoomCount(dream_id));
    if (kChestOdds.Roll()) box.push_back(RoomType::TreatureRoom);
    if (kCursedChestOdds.Roll()) box.push_back(RoomType::EvilTreatureRoom);
    if (kMatBoxOdds.Roll()) box.push_back(RoomType::MatBoxRoom);
    put(RoomType::EmptyRoom, std::min(kMaxExtraRooms, floors));
    put(RoomType::MonsterRoom, std::min(kMaxExtraRooms, floors / 2));
    if (kEliteOdds.Roll()) box.push_back(RoomType::EliteRoom);
    return box;
}

template <class T>
T TakeAny(std::vector<T>& list) {
    const auto chosen = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    const T taken = *chosen;
    list.erase(chosen);
    return taken;
}

/// One attempt at a floor. Every room is dug from exactly one other, so the result is a tree.
class FloorDigger {
public:
    FloorDigger(FloorMap& floor, std::vector<RoomType> box) : floor_(floor), roomTypeBox(std::move(box)) {
        floor_ = {};
        floor_[kStartRoom] = New<Room>(RoomType::EmptyRoom);
    }

    /// False when the rooms did not fit, or left no place for the boss and the exit.
    bool Dig() { return EmptyTheBox() && PlaceBossAndExit(); }

private:
    bool IsRock(GridPos at) const { return FloorMap::Contains(at) && !floor_[at]; }

    bool EmptyTheBox() {
        while (!roomTypeBox.empty()) {
            if (!newRoomList.empty()) {
                oldRoomList.push_back(TakeAny(newRoomList));
                SetUpRoomsAround(oldRoomList.back());
            } else if (!oldRoomList.empty()) {
                ResetOldRoom(Random::Pick(oldRoomList));
            } else {
                Log::Info("can't make new rooms");
                return false;
            }
        }
        return true;
    }

    void SetUpRoomsAround(GridPos room) {
        for (int dir = 0; dir < kDirections && !roomTypeBox.empty(); ++dir) {
            if (IsRock(Neighbour(room, dir)) && kTunnelOdds.Roll()) MakeARoom(room, dir, TakeAny(roomTypeBox));
        }
    }

    /// Growth has died out: forces one more room out of a room that has had its turn.
    void ResetOldRoom(GridPos room) {
        if (const std::optional<int> dir = GetOneEmptySlot(room)) {
            MakeARoom(room, *dir, TakeAny(roomTypeBox));
        } else {
            std::erase(oldRoomList, room);
        }
    }

    /// The boss hangs off a room that has not grown yet, and the exit off the boss.
    bool PlaceBossAndExit() {
        for (const GridPos leaf : newRoomList) {
            const std::optional<int> to_boss = GetOneEmptySlot(leaf);
            if (!to_boss) continue;
            const GridPos boss = Neighbour(leaf, *to_boss);
            const std::optional<int> to_exit = GetOneEmptySlot(boss);
            if (!to_exit) continue;
            MakeARoom(leaf, *to_boss, RoomType::BossRoom);
            MakeARoom(boss, *to_exit, RoomType::ExitRoom);
            return true;
        }
        return false;
    }

    /// Any direction in which there is rock.
    std::optional<int> GetOneEmptySlot(GridPos from) const {
        std::array<int, kDirections> free{};
        int count = 0;
        for (int dir = 0; dir < kDirections; ++dir) {
            if (IsRock(Neighbour(from, dir))) free[count++] = dir;
        }
        if (count == 0) return std::nullopt;
        return free[Random::Range(0, count)];
    }

    void MakeARoom(GridPos parent, int dir, RoomType type) {
        const GridPos at = Neighbour(parent, dir);
        floor_[at] = New<Room>(type);
        floor_[at]->tunnelList[Opposite(dir)] = 1;
        floor_[parent]->tunnelList[dir] = 1;
        newRoomList.push_back(at);
    }

    FloorMap& floor_;
    /// The rooms still to be placed.
    std::vector<RoomType> roomTypeBox;
    /// The rooms that have not been grown from yet, oldest first, and those that have.
    std::vector<GridPos> newRoomList = {kStartRoom};
    std::vector<GridPos> oldRoomList;
};

void DigFloor(FloorMap& floor, const std::string& dream_id) {
    // Every attempt digs from the same box, so that trying again favours no kind of floor.
    const std::vector<RoomType> box = FillRoomTypeBox(dream_id);
    for (int attempt = 0; attempt < kMaxAttempts; ++attempt) {
        if (FloorDigger(floor, box).Dig()) return;
    }
    Log::Error("The rooms of \"{}\" do not fit on a floor", dream_id);
    FloorDigger(floor, {}).Dig();
}

/// Turns rooms of any ordinary kind into at most one scroll shop, at most one advert room, and campfires in dead ends.
void SprinkleSpecialRooms(FloorMap& floor) {
    bool shop_placed = false;
    bool advert_placed = false;
    for (const Ref<Room>& room : floor) {
        if (!room || room->type == RoomType::BossRoom || room->type == RoomType::ExitRoom) continue;
        if (!shop_placed && kSkillShopOdds.Roll()) {
            room->type = RoomType::SkillRoom;
            shop_placed = true;
        } else if (!advert_placed && kAdRoomOdds.Roll()) {
            room->type = RoomType::AdRoom;
            advert_placed = true;
        } else if (std::ranges::count(room->tunnelList, 1) <= 1 && kCampfireOdds.Roll()) {
            room->type = RoomType::CampfireRoom;
        }
    }
}

/// The start room is empty, whatever was sprinkled on it, unless the hero's gift waits there.
void FurnishStartRoom(Room& start) {
    start.type = RoomType::EmptyRoom;
    const double* gift = data().D_TalentNote.Find(kGiftNote);
    if (!gift) return;
    start.type = RoomType::BuffRoom;
    start.content = ToInt(*gift);
    start.info = "/" + NumberText(start.content);
    data().D_TalentNote.Remove(kGiftNote);
}

void MakeWaveFloor(FloorMap& floor, const std::string& dream_id) {
    floor = {};
    floor[kStartRoom] = New<Room>(RoomType::WaveRoom);
    floor[kStartRoom]->content = DrawMonsterRoomCount(dream_id);
    floor[kStartRoom]->info = GetWaveLeader(dream_id);
}

}  // namespace

void InitLevel(const std::string& dream_id) {
    FloorMap& floor = data().levelMap;
    data().D_playerPos = kStartRoom;
    if (GetMaxFloorOfDungeon(dream_id) == 0) return MakeWaveFloor(floor, dream_id);
    DigFloor(floor, dream_id);
    SprinkleSpecialRooms(floor);
    FurnishStartRoom(*floor[kStartRoom]);
}

}  // namespace DungeonManager
