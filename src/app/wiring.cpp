#include "app/wiring.h"

#include "dungeon_view/dungeon_wiring.h"
#include "home/home_wiring.h"
#include "shell/shell_wiring.h"

void WireFeatures() {
    WireShell();

    // The home screen
    WireHome();

    // The dungeon screen
    WireDungeonScreen();
}
