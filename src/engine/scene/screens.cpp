/*
 * Holds at most one pending screen load and carries it out in AdvanceLoad, away from the code that
 * asked for it. The first update prepares the layout file; the switch follows in the same update
 * or, for a held load, in the first one after AllowActivation. LoadNow then swaps the canvases,
 * leaving persistent ones standing.
 */
#include "engine/scene/screens.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/base/state.h"
#include "engine/gfx/sprite.h"
#include "engine/layout/layouts.h"
#include "engine/scene/stage.h"
#include "engine/scene/tree.h"

namespace Screens {
namespace {

struct PendingLoad {
    std::string name;
    std::function<void()> on_loaded;
    bool held = false;
    bool prepared = false;
};

struct State {
    std::string current;
    std::optional<PendingLoad> pending;
};

std::string FileOf(std::string_view screen) {
    std::string folder(screen);
    std::ranges::transform(folder, folder.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return folder + "/screen.xml";
}

}  // namespace

void Load(std::string_view name, std::function<void()> on_loaded) {
    // Replaces a load still pending, whose on_loaded then never runs.
    AppState<State>().pending = {std::string(name), std::move(on_loaded)};
}

void LoadHeld(std::string_view name, std::function<void()> on_loaded) {
    AppState<State>().pending = {.name = std::string(name), .on_loaded = std::move(on_loaded), .held = true};
}

void AllowActivation() {
    if (auto& pending = AppState<State>().pending) pending->held = false;
}

float Progress() {
    const auto& pending = AppState<State>().pending;
    if (!pending) return 1;
    return pending->prepared ? kReadyProgress : 0;
}

bool IsLoading() { return AppState<State>().pending.has_value(); }

void AdvanceLoad() {
    auto& pending = AppState<State>().pending;
    if (!pending) return;
    if (!std::exchange(pending->prepared, true)) Layouts::Prepare(FileOf(pending->name));
    if (pending->held) return;

    // Taken out first, so that on_loaded, or anything run by LoadNow, can ask for another load
    // without having it wiped here.
    const PendingLoad load = *std::exchange(pending, std::nullopt);
    LoadNow(load.name);
    if (load.on_loaded) load.on_loaded();
    Sprites::ReleaseUnused();
}

void LoadNow(std::string_view name) {
    const std::string file = FileOf(name);
    for (const Node& canvas : Stage::Canvases())
        if (!canvas.data()->persistent) canvas.Destroy();
    // Old nodes are freed while the screen's state still stands, and the new canvases load only
    // after EndScope, so what they set up is kept.
    Tree::FreeDestroyed();
    EndScope(Scope::Screen);
    AppState<State>().current = name;
    Layouts::LoadCanvases(file);
}

const std::string& Current() { return AppState<State>().current; }

Node LoadPersistent(std::string_view name) {
    const std::vector<Node> canvases = Layouts::LoadCanvases(FileOf(name));
    for (const Node& canvas : canvases) KeepAcrossScreens(canvas);
    return canvases.empty() ? Node() : canvases.front();
}

void KeepAcrossScreens(const Node& canvas) {
    if (canvas) canvas.Root().data()->persistent = true;
}

}  // namespace Screens
