/*
 * Finds the page, its nodes and the shared state anew on each call.
 */
#include "dungeon_view/dungeon_screen.h"

#include "engine/base/state.h"
#include "shell/canvases.h"

Node DungeonPage() { return FindWindow("DungeonPage"); }

Node FindOnPage(std::string_view path) { return DungeonPage().Find(path); }

ViewDungeon::Shared& ViewDungeon::state() { return ScreenState<Shared>(); }
