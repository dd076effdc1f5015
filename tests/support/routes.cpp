/*
 * Chooses the hero's next step on a floor. RoutesFrom lists the rooms by distance, and ChooseStep
 * takes the first step towards an unseen room if sanity allows, else towards the stairs.
 */
#include "support/routes.h"

#include <vector>

#include "dungeon/run.h"

namespace {

/// A room as seen from where the walk starts.
struct Route {
    GridPos room;
    int steps = 0;
    int first_step = -1;
    int last_step = -1;
};

/// Every room of the floor, nearest first.
std::vector<Route> RoutesFrom(GridPos start) {
    std::vector<Route> routes = {{start}};
    // The list is its own queue. Only the way straight back is skipped, so the tunnels must form
    // no loop, or the walk would not end.
    for (size_t next = 0; next < routes.size(); ++next) {
        // A copy, since push_back may move the list's storage.
        const Route from = routes[next];
        for (int dir = 0; dir < kDirections; ++dir) {
            const bool leads_back = from.steps > 0 && dir == Opposite(from.last_step);
            if (leads_back || DungeonManager::RoomAt(from.room)->tunnelList[dir] != 1) continue;
            routes.push_back({Neighbour(from.room, dir), from.steps + 1, from.steps > 0 ? from.first_step : dir, dir});
        }
    }
    return routes;
}

std::optional<Route> RouteToStairs(GridPos start) {
    for (const Route& route : RoutesFrom(start)) {
        if (DungeonManager::RoomAt(route.room)->type == RoomType::ExitRoom) return route;
    }
    return std::nullopt;
}

/// The nearest unseen room short of the boss, if the sanity lasts from there to the stairs.
std::optional<Route> AffordableDetour() {
    const DungeonManager::Data& run = DungeonManager::data();
    for (const Route& route : RoutesFrom(run.D_playerPos)) {
        const Room& room = *DungeonManager::RoomAt(route.room);
        if (room.state != RoomState::Untouched || room.type == RoomType::BossRoom || room.type == RoomType::ExitRoom) {
            continue;
        }
        // Each step is reckoned as one sanity: 2 steps there and 5 on to the stairs need more than
        // 7 plus the reserve.
        if (route.steps + RouteToStairs(route.room)->steps + kSpareSanity < run.D_san) return route;
        // Farther rooms are not considered once the nearest is too dear.
        break;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ChooseStep(bool explores) {
    std::optional<Route> route = explores ? AffordableDetour() : std::nullopt;
    if (!route) route = RouteToStairs(DungeonManager::data().D_playerPos);
    // No step is left when the hero already stands at the stairs.
    if (!route || route->steps == 0) return std::nullopt;
    return route->first_step;
}
