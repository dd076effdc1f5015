#pragma once

#include "core/constant.h"
#include "core/records/delivery_package.h"

namespace ViewDungeon {

/// Lists the loot and locks moves. Its OK button collects whatever is on offer (`GameManager::OfferLoot`); for a
/// material box a video doubles that first. Calling it again with the panel open only redraws the list.
void DropItemPanel(RoomType source, const Ref<DeliveryPackage>& loot);

}  // namespace ViewDungeon
