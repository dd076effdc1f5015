#pragma once

/// Plugs in the pop-ups, the screen switch and the advert player, and registers the kit's actions and components.
void WireShell();

/// Loads the tool canvas and the start screen, and keeps them fitted to the window.
void OpenShell();
