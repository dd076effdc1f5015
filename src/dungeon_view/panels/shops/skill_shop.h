#pragma once

#include "core/records/room.h"
#include "engine/base/ref.h"

namespace ViewDungeon {

/// Opens the room's scroll shop, drawing its offers first if it has none.
void OpenSkillShopWindow(const Ref<Room>& room);
/// Lists the active skills that the run hero has, over the shop.
void SkillShopSkillList();

}  // namespace ViewDungeon
