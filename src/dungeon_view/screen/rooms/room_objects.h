// What stands in each kind of room. ChangeDungeonContent has emptied the room before it calls one of these.
#pragma once

#include <string_view>

#include "core/records/room.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

// Chests. The cursed one is gone once it is dealt with; the others stay, open.
void ShowTreasureChest(const Room& room);
void ShowMaterialBox(const Room& room);
void ShowAdChest(const Room& room);
void ShowCursedChest();

void ShowBlessing();
void ShowEventCard();
void ShowScrollStand();
void ShowCampfire();
void ShowStairs();

/// The room's monster, with the choice to fight or flee. Each call rolls the line-up anew.
void ShowFightOffer(const Room& room);

// --- What they share

/// Shows that child of the page's "Content".
Node ShowRoomObject(std::string_view name);
/// Binds a tap that does nothing when it ends a swipe or when the room is done.
void OnRoomTap(const Node& button, Action action);
/// Plays the object's frames "show" once, and then leaves it to its "loop".
void Conjure(const Node& object);

}  // namespace ViewDungeon
