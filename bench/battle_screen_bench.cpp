#include <benchmark/benchmark.h>

#include "battle/battle_view.h"
#include "battle/scheduler.h"
#include "core/game_data.h"
#include "engine/base/state.h"
#include "engine/scene/stage.h"
#include "support/sandbox.h"
#include "support/screen_fight.h"

namespace {

constexpr float kFrameSeconds = 1 / 60.f;
constexpr int kFramesBetweenSkills = 60;

// All of a frame but rasterising, while seven fight three on auto battle. The monsters burn, freeze and reel
// throughout, and a storm is always overhead. It must stay under a millisecond.
void FightFrame(benchmark::State& state) {
    const Sandbox sandbox;
    ScreenFight fight;
    GameManager::data().autoBattle = true;
    fight.Stage("MonsterRoom Mon_0 Mon_1 Mon_2");
    fight.Play(R"(set fighters-hp 1000000000
                  give buff monster 0 Burning
                  give buff monster 1 freeze
                  give buff monster 2 Stun)");
    for (const Fighter& monster : GameManager::battle().monstersInBattle) monster->buffList.back()->roundsLeft = -1;
    GameManager::StartOneRoundBattle();

    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kFramesBetweenSkills == 0) Port<BattleView>().PlaySkillEffect({.name = SkillFx::kStorm});
        PassTime(kFrameSeconds);
        Stage::Update(kFrameSeconds);
        list.clear();
        Stage::Draw(list);
    }
    if (!GameManager::battle().fighting) state.SkipWithError("the fight ended");
}
BENCHMARK(FightFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
