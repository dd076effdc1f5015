// What chests and fights give, and how it gets into the run bag.
#pragma once

#include "core/constant.h"
#include "core/records/delivery_package.h"

namespace GameManager {

/// Rolls the loot of a room and saves. A cursed chest's dream item joins the run at once. With `into_bag` the rest
/// goes straight into the bag too; without, the caller shows it and passes it to `OfferLoot`.
Ref<DeliveryPackage> GetTreature(RoomType type, bool into_bag = false);

/// Lays loot out in front of the player, to be taken by `CollectLoot` or by the next step.
void OfferLoot(Ref<DeliveryPackage> loot);
bool HasLootOnOffer();
/// Doubles the item counts of the loot on offer: a material box's reward for a video.
void DoubleLootOnOffer();
/// Moves the loot on offer, if any, into the bag and redraws the room. When the bag cannot take everything that
/// needs a new slot, all of that is paid out in coins.
void CollectLoot();

}  // namespace GameManager
