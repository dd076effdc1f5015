#pragma once

/// Plugs the dungeon screen into the shell and the rules, and registers the actions of its layouts.
void WireDungeonScreen();
