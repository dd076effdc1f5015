/*
 * Moves the game between its home and dungeon screens. A page whose screen is current is asked for
 * directly through that screen's port. Otherwise the screen is loaded first, and the page is
 * opened from the callback, once Init has bound what was loaded.
 */
#include "shell/screens.h"

#include <utility>

#include "core/game_data.h"
#include "engine/base/state.h"
#include "engine/gfx/sprite.h"
#include "engine/scene/screens.h"
#include "shell/canvases.h"
#include "shell/transitions.h"

namespace ViewManager {
namespace {

constexpr char kHome[] = "Home";
constexpr char kDungeon[] = "Dungeon";

void LoadAndShow(const char* screen, Action show_page) {
    LoadBehindMask(screen, [show_page = std::move(show_page)] {
        // Init comes before the page, which relies on a bound screen. Unused sprites go last, when
        // the new page has already taken up its own.
        Init();
        show_page();
        GcCollect();
    });
}

}  // namespace

bool IsHomeLoaded() { return Screens::Current() == kHome; }

bool IsDungeonLoaded() { return Screens::Current() == kDungeon; }

void HomePage() {
    const auto show = [] { Port<HomeScreen>().HomePage(true); };
    if (IsHomeLoaded()) return show();
    LoadAndShow(kHome, show);
}

void EnterDungeonPage(bool init) {
    if (IsDungeonLoaded()) return Port<DungeonScreen>().EnterDungeonPage(init);
    LoadAndShow(kDungeon, [] { Port<DungeonScreen>().EnterDungeonPage(true); });
}

void TempHomePage() {
    DrawCurtain([] {
        // Asked inside the curtain's action, so it goes by the screen that is current once the
        // curtain has closed.
        if (IsDungeonLoaded()) return Port<DungeonScreen>().TempHomePage();
        Screens::Load(kDungeon, [] {
            Init();
            Port<DungeonScreen>().TempHomePage();
        });
    });
}

void Init() {
    AdjustTopLevel();
    // On the start screen neither line applies, and only the shared parts are set up.
    if (IsHomeLoaded()) Port<HomeScreen>().Init();
    if (IsDungeonLoaded()) Port<DungeonScreen>().Init();
    RefreshConfigButton();
}

void RefreshConfigButton() {
    const Node button = ToolCanvas().Find("AdjustFrame/ConfigBtn").SetActive(GameManager::flags().Debug_Mode);
    button.Find("ver").SetText(GameManager::data().VERSION);
}

void GcCollect() { Sprites::ReleaseUnused(); }

}  // namespace ViewManager
