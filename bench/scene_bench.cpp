/*
 * Times the scene engine on one large screen: a busy frame, a frame without changes, and the
 * building and destroying of the screen. All three use the same layout text, whose windows start
 * hidden, and the two frame benchmarks show the first window only.
 */
#include <algorithm>

#include <benchmark/benchmark.h>

#include "engine/scene/stage.h"
#include "support/sandbox.h"
#include "support/scene.h"

namespace {

// 17 windows of 301 nodes each.
constexpr std::string_view kScreen = R"(<node>
    <repeat count="17" var="window">
        <grid name="Window$window" hidden="true" cell="160" spacing="8" color="#123">
            <repeat count="60">
                <button color="#456" literal="Slot $i">
                    <image name="icon" margin="16"/>
                    <row anchor="bottom"><text name="count" literal="$i"/></row>
                </button>
            </repeat>
        </grid>
    </repeat>
</node>)";

// Must not exceed the 60 buttons of a window, because tween number i takes the icon of child i.
constexpr int kTweens = 50;

// A frame's update, layout and draw list: 5,000 nodes, 300 of them visible, 50 tweens and a counter that changes.
void BusyFrame(benchmark::State& state) {
    const Sandbox sandbox;
    const Node screen = BuildLayout(kScreen);
    const Node window = screen.Child(0).Show();
    for (int i = 0; i < kTweens; ++i) window.Child(i).Find("icon").TweenScale(1.2f, 0.5f).Yoyo();
    const Node counter = window.Child(0).Find("row/count");
    DrawList list;
    int frame = 0;
    for (auto _ : state) {
        // A number that rises every frame is never the text already there, so each frame has a
        // real change to handle.
        counter.SetText(std::to_string(++frame));
        Stage::Update(1 / 60.f);
        list.clear();
        Stage::Draw(list);
    }
    // What the figure stands for, so that a change to the screen above cannot quietly make it smaller.
    state.counters["nodes"] = static_cast<double>(screen.Subtree().size());
    state.counters["visible"] = static_cast<double>(std::ranges::count_if(screen.Subtree(), &Node::IsVisible));
    state.counters["drawn"] = static_cast<double>(list.size());
    state.counters["tweening"] = static_cast<double>(
        std::ranges::count_if(screen.Subtree(), [](const Node& node) { return node.IsTweening(); }));
}
BENCHMARK(BusyFrame)->Unit(benchmark::kMicrosecond);

void StillFrame(benchmark::State& state) {
    const Sandbox sandbox;
    BuildLayout(kScreen).Child(0).Show();
    // Draws once before the timing starts, so that the work of first showing the window is not
    // counted.
    DrawFrame();
    for (auto _ : state) {
        Stage::Update(1 / 60.f);
        benchmark::DoNotOptimize(Stage::NeedsRedraw());
    }
}
BENCHMARK(StillFrame)->Unit(benchmark::kMicrosecond);

void BuildScreen(benchmark::State& state) {
    const Sandbox sandbox;
    for (auto _ : state) {
        BuildLayout(kScreen).Destroy();
        // An update in which no time passes, so that work left over for the next update is counted
        // in its own round.
        Stage::Update(0);
    }
}
BENCHMARK(BuildScreen)->Unit(benchmark::kMillisecond);

}  // namespace
