#pragma once

#include "core/records/room.h"
#include "engine/base/ref.h"

namespace ViewDungeon {

/// Opens the room's scroll shop, drawing its offers first if it has none.
void OpenSkillShopWindow(const Ref<Room>& room);

}  // namespace ViewDungeon
