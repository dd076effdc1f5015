#include "app/wiring.h"

#include "dungeon_view/dungeon_wiring.h"
#include "shell/shell_wiring.h"

void WireFeatures() {
    WireShell();

    // The home screen

    // The dungeon screen
    WireDungeonScreen();
}
