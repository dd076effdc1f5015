// Walking from room to room: the swipes, and how the view follows a step.
#pragma once

#include "engine/scene/node.h"

struct Room;

namespace ViewDungeon {

/// The room layer in front swells and fades, while the one behind it comes near.
void PassThroughFarDoor(const Node& front, const Node& back);

/// In place of a direction: the player arrives on the floor.
inline constexpr int kNoMove = -1;

/// Lets a swipe over the room drag the map: pulling down walks ahead. Call it once for a loaded screen.
void BindSwipes();
/// Shows `ways`, which has a child for each direction, with the children of the room's tunnels.
void ShowOpenWays(const Node& ways, const Room& room);
/// What the arrows do.
void MoveInDungeon(int dir);

/// Animates the step in `dir` that has led to the current room, while the content is still the last room's. With
/// `shake` there was no step: the view comes to rest on the current room and bumps against the wall in `dir`.
void MoveAnimation(int dir, bool shake);

/// For a fight the room dims and the view tilts down, so that the farthest monster has floor under its feet.
void TiltViewForFight();
void LevelView();

}  // namespace ViewDungeon
