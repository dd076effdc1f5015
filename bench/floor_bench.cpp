#include <benchmark/benchmark.h>

#include "dungeon/floor_generator.h"
#include "support/sandbox.h"
#include "support/small_dreams.h"

namespace {

/// The largest floors, of some sixty rooms. The aim is 20,000 a second.
void GenerateFloor(benchmark::State& state) {
    const Sandbox sandbox;
    LoadSmallDreams();
    for (auto _ : state) DungeonManager::InitLevel("Dungeon_9");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GenerateFloor);

}  // namespace
