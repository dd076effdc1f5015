// What all parts of the dungeon screen share. `ViewDungeon` is a namespace that each topic's header adds to, and state
// that only one topic needs stays in that topic's file.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// "AdjustFrame/DungeonPage": the room, the map, the fight and their dialogs.
Node DungeonPage();
/// A node below the dungeon page, such as "Status/Bag".
Node FindOnPage(std::string_view path);

namespace ViewDungeon {

/// Display state, made afresh with every load of the screen.
struct Shared {
    /// Whether a tap on the room's content may act; false while the touch is a swipe.
    bool canOpenContent = false;
    /// The refreshes used in the scroll shop of the current room.
    int refreshtimes = 0;
};

Shared& state();

}  // namespace ViewDungeon
