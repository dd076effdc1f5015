// The room in front of the player: two layers, so that one room can give way to the next.
#pragma once

#include <string>

#include "engine/scene/node.h"

struct Room;

namespace ViewDungeon {

/// How the sprite paths of the current dream's region begin: "DungeonBg/3_".
std::string RegionArt();
std::string RegionArt(const std::string& dream_id);
/// Gives a layer that picture, and the doors and ornaments of the region whose sprite paths begin with `set`.
void PaintRoomLayer(const Node& layer, const std::string& set, const std::string& picture);
/// Loads the pictures of that region into both layers.
void RefreshDungeonBackground();

/// In the one region whose rooms differ, draws a room's look the first time that it is shown. The run keeps it.
void ChooseRoomLook(Room& room);

/// Opens the layer's doors where the room has tunnels and walls up the rest.
void ShowDoors(const Node& layer, const Room& room);
/// Shows or hides the ornament that some of those rooms have.
void ShowExtraLayer(const Node& layer, const Room& room);

}  // namespace ViewDungeon
