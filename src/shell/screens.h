// Switching between the start, home and dungeon screens.
#pragma once

#include <string>

#include "engine/base/ref.h"

/// What the shell asks of the home screen.
class HomeScreen {
public:
    virtual ~HomeScreen() = default;

    /// The screen has just been loaded.
    virtual void Init() {}
    virtual void HomePage(bool /*check_tutor*/) {}
};

/// What the shell asks of the dungeon screen.
class DungeonScreen {
public:
    virtual ~DungeonScreen() = default;

    /// The screen has just been loaded.
    virtual void Init() {}
    virtual void EnterDungeonPage(bool /*init*/) {}
    virtual void TempHomePage() {}
};

/// What a new game begins with.
class TutorialStart {
public:
    virtual ~TutorialStart() = default;

    /// Also when the home page has come up with the tutorial unfinished.
    virtual void StartTutorialIntro(const std::string& /*step*/) {}
};

namespace ViewManager {

bool IsHomeLoaded();
bool IsDungeonLoaded();

/// These two show the page at once if its screen is loaded, and else load it behind the loading mask.
void HomePage();
/// A freshly loaded screen is always entered with `init`.
void EnterDungeonPage(bool init);
/// Draws the curtain and opens it on the page from which an open run is taken up.
void TempHomePage();

/// Binds a freshly loaded screen.
void Init();
/// Shows the developer button while the developer mode is on.
void RefreshConfigButton();
/// Frees the pictures that nothing shows any more.
void GcCollect();

}  // namespace ViewManager
