#include <benchmark/benchmark.h>

#include "core/game_data.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "dungeon/entering.h"
#include "dungeon/run.h"
#include "heroes/equip_catalogue.h"
#include "heroes/equip_generation.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

// A whole save with an open run and a bag of that many pieces. The sandbox does not wait for the disk.
void SaveGameWithOpenRun(benchmark::State& state) {
    const Sandbox sandbox;
    StartNewGame();
    GameManager::data().dreamID = "Dungeon_0";
    GameManager::data().dreamlvl = 1;
    GameManager::EnterDungeon(1, true, false);
    for (int i = 0; i < state.range(0); ++i) {
        const Ref<Equipment> piece = EquipManager::GetAEquip("Weapon_0");
        EquipManager::GetAttrList(*piece);  // a piece that has been looked at has five more lines
        DataManager::data().equipInventory.push_back(piece);
    }
    for ([[maybe_unused]] auto _ : state) {
        // An unchanged file is not written.
        ++GameManager::data().monsterKilled;
        ++DataManager::data().energy;
        ++DungeonManager::data().D_coins;
        GameManager::SaveGame();
        ArchiveManager::Flush();
    }
    state.SetComplexityN(state.range(0));
}

BENCHMARK(SaveGameWithOpenRun)
    ->Arg(125)
    ->Arg(500)
    ->Arg(2000)
    ->Arg(8000)
    ->MinWarmUpTime(0.5)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);  // a low RMS shows the cost to be linear

}  // namespace
