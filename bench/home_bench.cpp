/*
 * Times three things on the real home screen: loading it, opening a bag of 500 pieces and
 * scrolling through that bag. Each benchmark first builds a HomeGame, which starts the application
 * in a sandbox. The two bag benchmarks fill the bag before they load the screen, all outside the
 * timed loop.
 */
#include <cmath>

#include <benchmark/benchmark.h>

#include "app/application.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "engine/base/files.h"
#include "engine/scene/screens.h"
#include "heroes/equip_generation.h"
#include "home/home_page.h"
#include "items/windows/bag.h"
#include "shell/canvases.h"
#include "shell/screens.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

constexpr int kPiecesInFullBag = 500;

/// The real game, past its tutorial.
class HomeGame {
public:
    HomeGame() {
        application_.Start(kReferenceSize);
        GameManager::data().toturIndex = "null";
        GameManager::data().missionIndex = 1;
    }

    static void LoadHome() {
        // The callback sets this local by reference, so the loop below must not be left before the
        // callback has run.
        bool loaded = false;
        Screens::Load("Home", [&] { loaded = true; });
        while (!loaded) RunFrames();
        ViewManager::Init();
        ViewHome::HomePage(true);
    }

    static void FillBag() {
        DataManager::data().equipStorage = kPiecesInFullBag;
        // The class goes 1, 2, 3, 4, 5 and round again, so the 500 pieces hold 100 of each.
        for (int i = 0; i < kPiecesInFullBag; ++i)
            DataManager::data().equipInventory.push_back(EquipManager::GetRandomEquipByClass(1 + i % 5));
    }

private:
    static LaunchOptions Options() {
        LaunchOptions options;
        options.saves = Files::SaveDirectory();
        return options;
    }

    // Must stay declared before application_: members are built in this order, and Options() asks
    // for the save directory while application_ is being built.
    Sandbox sandbox_;
    Application application_{Options()};
};

// The work behind the loading mask: building the screen with all its windows, filling the page and laying it out.
void LoadHomeScreen(benchmark::State& state) {
    const HomeGame game;
    for (auto _ : state) {
        game.LoadHome();
        benchmark::DoNotOptimize(DrawFrame());
    }
}
BENCHMARK(LoadHomeScreen)->Unit(benchmark::kMillisecond);

// It must fit into one frame of 16 ms.
void OpenFullBag(benchmark::State& state) {
    const HomeGame game;
    game.FillBag();
    game.LoadHome();
    for (auto _ : state) {
        // The window is still open from the round before, so it is hidden to make each round a
        // fresh opening.
        FindWindow("ItemWindow").Hide();
        ViewHome::OpenItemWindow("Equip");
        benchmark::DoNotOptimize(DrawFrame());
    }
}
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond);

// All of a frame but rasterising, during a brisk swipe. It must stay under a millisecond.
void ScrollFullBag(benchmark::State& state) {
    constexpr float kStep = 60;
    const HomeGame game;
    game.FillBag();
    game.LoadHome();
    ViewHome::OpenItemWindow("Equip");
    const Node content = ListContent(FindWindow("ItemWindow"));
    const float reach = content.Size().y - content.Parent().Size().y;
    float scrolled = 0;
    for (auto _ : state) {
        // Starts again near the top instead of passing the end: with a reach of 1000, 960 is
        // followed by 1020 - 1000 = 20.
        scrolled = std::fmod(scrolled + kStep, reach);
        RecycledList(content).ScrollTo({0, scrolled});
        RunFrames();
        benchmark::DoNotOptimize(DrawFrame());
    }
}
BENCHMARK(ScrollFullBag)->Unit(benchmark::kMicrosecond);

}  // namespace
