#include "app/wiring.h"

#include "shell/shell_wiring.h"

void WireFeatures() {
    WireShell();

    // The home screen

    // The dungeon screen
}
