#include <benchmark/benchmark.h>

#include "support/arena.h"
#include "support/sandbox.h"

namespace {

// From lining the monsters up to the loot. No frame ends, so nothing is written to disk.
void AutoFight(benchmark::State& state, RoomType room, const char* leader) {
    const Sandbox sandbox;
    LoadArenaTables();
    for (auto _ : state) {
        EnterArenaRoom(room, 9, 100, leader);
        MusterAutoParty();
        if (!FightItOut()) state.SkipWithError("a fight did not end");
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(AutoFight, MonsterRoom, RoomType::MonsterRoom, "Mon_0");
BENCHMARK_CAPTURE(AutoFight, BossRoom, RoomType::BossRoom, "Mon_9");

}  // namespace
