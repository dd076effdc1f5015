#include <benchmark/benchmark.h>

#include "app/application.h"
#include "core/game_data.h"
#include "engine/base/files.h"
#include "engine/scene/screens.h"
#include "home/home_page.h"
#include "shell/screens.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

// The work behind the loading mask: building the screen with all its windows, filling the page and laying it out.
void LoadHomeScreen(benchmark::State& state) {
    const Sandbox sandbox;
    LaunchOptions options;
    options.saves = Files::SaveDirectory();
    Application application(options);
    application.Start(kReferenceSize);
    GameManager::data().toturIndex = "null";
    GameManager::data().missionIndex = 1;
    for (auto _ : state) {
        bool loaded = false;
        Screens::Load("Home", [&] { loaded = true; });
        while (!loaded) RunFrames();
        ViewManager::Init();
        ViewHome::HomePage(true);
        benchmark::DoNotOptimize(DrawFrame());
    }
}
BENCHMARK(LoadHomeScreen)->Unit(benchmark::kMillisecond);

}  // namespace
