#pragma once

#include "core/records/room.h"

namespace GameManager {

/// Offers the event of an event room, or applies it at once when it leaves no choice.
void DungeonEvent(const Ref<Room>& room);

}  // namespace GameManager
