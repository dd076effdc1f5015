/*
 * Digs floors in large numbers and checks their shape and contents. SurveyNewFloor digs one and
 * sends Explore through its tunnels from the start room; the resulting Survey carries the count of
 * rooms by type and a fault, which the tests compare with what the generator promises. Some tests
 * fix the seed so that a failing floor can be dug again, while others let the random sequence run
 * on to look at averages and variety.
 */
#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "dungeon/floor_generator.h"
#include "in_a_run.h"

namespace {

using DungeonManager::kStartRoom;
using DungeonManager::RoomAt;
using Floors = InARun;

// Filled in by one walk over a floor. An empty fault means that the walk found the floor well
// formed; once it is set, the walk stops.
struct Survey {
    std::map<RoomType, int> count;
    int reached = 0;
    std::string fault;
};

/// Follows every tunnel but the one it came by. In anything but a tree it would meet a room twice and never end.
void Explore(GridPos at, int came_by, Survey& survey) {
    const Room& room = *RoomAt(at);
    ++survey.count[room.type];
    // Visits are counted, not distinct rooms, so more visits than the map has cells means that
    // some room was met twice. This also ends the recursion on a looped floor.
    if (++survey.reached > std::ssize(DungeonManager::data().levelMap.cells)) survey.fault = "a loop";
    const auto tunnels = std::ranges::count(room.tunnelList, 1);
    if (room.type == RoomType::BossRoom && tunnels != 2) survey.fault = "a boss without two tunnels";
    if (room.type == RoomType::CampfireRoom && tunnels != 1) survey.fault = "a campfire in a passage";
    // came_by points back to the room the walk came from, so the neighbour in that direction is
    // the one that leads to the exit.
    if (room.type == RoomType::ExitRoom &&
        (tunnels != 1 || RoomAt(Neighbour(at, came_by))->type != RoomType::BossRoom)) {
        survey.fault = "an exit that is not behind the boss";
    }
    // The fault is tested before each step, so a fault found deep in the recursion ends the loops
    // of all callers as well.
    for (int dir = 0; dir < kDirections && survey.fault.empty(); ++dir) {
        if (dir == came_by || room.tunnelList[dir] != 1) continue;
        const Ref<Room> beyond = RoomAt(Neighbour(at, dir));
        // A tunnel is recorded in both rooms it joins. It counts as whole only if the neighbour
        // exists and has the opposite side open too.
        if (beyond && beyond->tunnelList[Opposite(dir)] == 1) {
            Explore(Neighbour(at, dir), Opposite(dir), survey);
        } else {
            survey.fault = "a one-way tunnel";
        }
    }
}

Survey SurveyNewFloor(const char* dream_id) {
    DungeonManager::InitLevel(dream_id);
    Survey survey;
    // No direction equals -1, so every tunnel of the start room is followed.
    Explore(kStartRoom, -1, survey);
    return survey;
}

TEST_F(Floors, AreTreesWithOneBossAndTheExitBehindIt) {
    // The smallest and the largest floors are the ones that run out of places for a boss.
    for (int seed = 0; seed < 10000; ++seed) {
        for (const char* dream_id : {"Dungeon_24", "Dungeon_9"}) {
            // Seeding for each dream, not once per seed, lets either floor be dug again by itself
            // from the number in the failure message.
            Random::Seed(seed);
            Survey survey = SurveyNewFloor(dream_id);
            const auto rooms = std::ranges::count_if(run().levelMap, [](const Ref<Room>& cell) { return !!cell; });
            ASSERT_EQ(survey.fault, "") << seed;
            // The walk sees only connected rooms, while this count takes in the whole map, so a
            // difference means a room that cannot be reached.
            ASSERT_EQ(survey.reached, rooms) << seed;
            // Looking up a type that the floor lacks yields 0, so missing rooms need no special
            // case.
            ASSERT_EQ(survey.count[RoomType::BossRoom], 1) << seed;
            ASSERT_EQ(survey.count[RoomType::ExitRoom], 1) << seed;
            ASSERT_LE(survey.count[RoomType::SkillRoom], 1) << seed;
            ASSERT_LE(survey.count[RoomType::AdRoom], 1) << seed;
            ASSERT_EQ(survey.count[RoomType::BuffRoom] + survey.count[RoomType::EventRoom], 0) << seed;
            ASSERT_EQ(room().type, RoomType::EmptyRoom) << seed;
        }
    }
}

TEST_F(Floors, HoldWhatTheTableAndTheChancesAskFor) {
    constexpr int kFloors = 3000;
    double rooms = 0;
    for (int i = 0; i < kFloors; ++i) rooms += SurveyNewFloor("Dungeon_9").reached;
    // Start, boss and exit; 6 + 20 empty rooms; 7 + 20 monsters; chest, cursed chest, box and elite by their chances.
    EXPECT_NEAR(rooms / kFloors, 3 + 26 + 27 + 0.2 + 0.05 + 0.95 + 69.0 / 99, 0.15);
}

TEST_F(Floors, DugInOneMomentDiffer) {
    // No time passes here: a generator restarted from the clock would dig the same floor again and again.
    std::set<std::vector<int>> layouts;
    constexpr int kFloors = 50;
    for (int i = 0; i < kFloors; ++i) {
        DungeonManager::InitLevel("Dungeon_9");
        std::vector<int> layout;
        // A floor is reduced to the room type in each cell, with -1 for an empty one. The set
        // drops equal layouts, so 50 entries mean that no two floors were alike.
        for (const Ref<Room>& cell : run().levelMap) layout.push_back(cell ? static_cast<int>(cell->type) : -1);
        layouts.insert(layout);
    }
    EXPECT_EQ(layouts.size(), kFloors);
}

TEST_F(Floors, OfAWaveDreamAreOneRoom) {
    EXPECT_EQ(SurveyNewFloor("Dungeon_2").reached, 1);
    EXPECT_EQ(room().type, RoomType::WaveRoom);
    EXPECT_EQ(room().content, 3);
    EXPECT_EQ(room().info, "Mon_Boss");
}

TEST_F(Floors, StartWithTheGiftOnlyOnceEvenWhenDugAgain) {
    for (int seed = 0; seed < 2000; ++seed) {
        Random::Seed(seed);
        // Digging uses the note up, so it is written again for each seed. The last floor, dug
        // without a new note, starts with an empty room.
        run().D_TalentNote[kGiftNote] = 2;
        DungeonManager::InitLevel("Dungeon_9");
        ASSERT_EQ(room().type, RoomType::BuffRoom) << seed;
        ASSERT_EQ(room().content, 2) << seed;
    }
    DungeonManager::InitLevel("Dungeon_9");
    EXPECT_EQ(room().type, RoomType::EmptyRoom);
}

}  // namespace
