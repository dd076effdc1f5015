#pragma once

#include "core/records/room.h"
#include "dungeon/odds.h"

/// Events are numbered from 0.
inline constexpr int kRoomEventCount = 11;
/// How often an accepted event comes true.
inline constexpr Odds kEventSuccessOdds = {30, 100};

namespace GameManager {

/// Offers the event of an event room, or applies it at once when it leaves no choice.
void DungeonEvent(const Ref<Room>& room);

}  // namespace GameManager
