#include "dungeon_view/screen/path_search.h"

#include <array>

#include "dungeon/run.h"
#include "engine/base/state.h"

namespace ViewDungeon {
namespace {

constexpr int kMostSteps = 30;

using Order = std::array<int, kDirections>;
constexpr Order kFirstOrder = {0, 1, 2, 3};
/// After a step in each direction, the way back is tried last.
constexpr std::array<Order, kDirections> kOrderAfter = {{{0, 1, 3, 2}, {0, 1, 2, 3}, {1, 2, 3, 0}, {0, 2, 3, 1}}};

struct Search {
    std::vector<int> dir;
    int times = 0;
};

void ChooseDirection(Search& search, GridPos at, const Ref<Room>& room) {
    if (++search.times > kMostSteps) return;
    for (const int way : search.dir.size() > 1 ? kOrderAfter[search.dir.back()] : kFirstOrder) {
        if (room->tunnelList[way] != 1) continue;
        search.dir.push_back(way);
        // The steps add up, so they can lead into the rock.
        at = Neighbour(at, way);
        const Ref<Room> next = DungeonManager::RoomAt(at);
        if (next && next->state != RoomState::Done) ChooseDirection(search, at, next);
    }
    if (room != DungeonManager::RoomAt(at)) ChooseDirection(search, at, room);
}

}  // namespace

std::vector<int> FingShortWay() {
    Search& search = ScreenState<Search>();
    search.dir.clear();
    ChooseDirection(search, DungeonManager::data().D_playerPos, DungeonManager::GetCurRoom());
    return search.dir;
}

}  // namespace ViewDungeon
