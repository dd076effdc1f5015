// What the player can do in the current room. Each operation does nothing in a room that is already done, but for
// the rest that a campfire owes once the player has sat down by it.
#pragma once

#include <functional>

#include "core/records/delivery_package.h"
#include "core/records/room.h"

inline constexpr int kChestSanityCost = 2;
inline constexpr int kCursedChestSanityCost = 10;

/// A monster, elite, boss or wave room.
bool IsFightRoom(const Room& room);
/// Whether the room must be dealt with before the player may walk on.
bool BlocksTheWay(const Room& room);

namespace GameManager {

/// Marks the current room done and redraws its map cell.
void FinishRoom();

// These three return the loot to show and pass to `OfferLoot`, or null when the chest stays shut.
Ref<DeliveryPackage> OpenChest();
Ref<DeliveryPackage> OpenMaterialBox();
Ref<DeliveryPackage> PayForCursedChest();
/// Starts the fight with the cursed chest's guardian, from which there is no fleeing.
void FightForCursedChest();
/// Plays a video for the advert chest. Only a watched one opens it and calls `on_opened` with the loot.
void OpenAdChest(std::function<void(Ref<DeliveryPackage>)> on_opened);

/// Rolls the monsters of a fight room afresh and works out the flee chance against them.
void PrepareRoomFight();
/// There is no way round a boss; and a wave room is its dream's only room, so a flight would leave the player in an
/// empty room with no way on.
bool CanFleeFrom(const Room& room);
/// Tries to slip past the room's monsters before the fight; a toast tells the outcome.
bool FleeFromRoom();

/// Counts one blessing of a blessing room as used. The room is done once none is left.
void UseUpBlessing();
/// Uses up an event room and offers its event.
void TurnEventCard();

/// Whether a video can still double a campfire rest today.
bool CanDoubleRest();
/// Sits down by the campfire: the room is done, and saved so, before the rest is chosen, so that a game ended with
/// the question open does not light the fire again. Says whether the player sat down. One of the two rests below
/// follows, once.
bool SitByCampfire();
/// A plain rest at the campfire the player sat down by.
void RestAtCampfire();
/// Plays a video for a double rest; a failed or unavailable one gives the plain rest. Then calls `on_rested`.
void RestAtCampfireWithVideo(Action on_rested);

/// Goes one floor deeper, or on the last floor offers to end the run as won.
void TakeStairs();

}  // namespace GameManager
