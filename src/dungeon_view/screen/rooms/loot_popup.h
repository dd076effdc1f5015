// Loot jumping out of a chest or a won fight, and flying into the bag once it is collected.
#pragma once

#include "core/constant.h"
#include "core/records/delivery_package.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// Where on the page a chest stands.
inline constexpr Vec2 kChestPlace = {0, -290};

/// Shows the chest's child "open" or its child "close".
void ShowChestOpen(const Node& chest, bool open);

/// Puts `loot`, if any, on offer, scatters its icons and opens the drop panel. A `chest`
/// shakes and opens first.
void PopUpItem(RoomType source, const Ref<DeliveryPackage>& loot, const Node& chest = {});

/// Sends the icons on show flying to the purse and the bag.
void FlyLootIcons();
/// Removes the icons on show at once.
void RemoveLootIcons();

}  // namespace ViewDungeon
