/*
 * Times whole automatic fights in a monster room and a boss room, counting turns with a plugged-in
 * view that does nothing else.
 */
#include <benchmark/benchmark.h>

#include "battle/battle_view.h"
#include "engine/base/state.h"
#include "support/arena.h"
#include "support/sandbox.h"

namespace {

struct TurnCounter : BattleView {
    double turns = 0;

    void RefreshBattleTimeLine(const Fighter&, double) override { ++turns; }
};

// From lining the monsters up to the loot. No frame ends, so nothing is written to disk.
void AutoFight(benchmark::State& state, RoomType room, const char* leader) {
    const Sandbox sandbox;
    const auto counter = std::make_shared<TurnCounter>();
    Plug<BattleView>(counter);
    LoadArenaTables();
    for (auto _ : state) {
        EnterArenaRoom(room, 9, 100, leader);
        MusterAutoParty();
        if (!FightItOut()) state.SkipWithError("a fight did not end");
    }
    // The count runs on through all iterations and kAvgIterations divides it by their number, so
    // 300 turns in 10 fights are reported as 30.
    state.counters["turns"] = {counter->turns, benchmark::Counter::kAvgIterations};
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_CAPTURE(AutoFight, MonsterRoom, RoomType::MonsterRoom, "Mon_0");
BENCHMARK_CAPTURE(AutoFight, BossRoom, RoomType::BossRoom, "Mon_9");

}  // namespace
