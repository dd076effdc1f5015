#pragma once

#include "core/records/room.h"

namespace ViewDungeon {

/// Shows what the room holds and binds its taps. A room that bars the way hides the arrows and locks moves.
void ChangeDungeonContent(const Room& room);

}  // namespace ViewDungeon
