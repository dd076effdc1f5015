// The room behind the home page: its light, its sway under the finger, and the close-ups of things in it.
#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/component.h"

namespace ViewHome {

/// From seven in the morning until six in the evening.
bool IsDaytime();
/// Lets the sun in, by day. The room is built as it looks at night.
void LightRoom();
/// Whether the room shows its daytime picture, which it keeps until the screen is loaded again.
bool IsRoomSunlit();

/// Hides the page's controls and doubles the room's size while it moves to that anchored position. A zoom back still
/// under way is finished first, and so rebuilds the home page: hide what the close-up covers after this.
void ZoomRoomTo(Vec2 position);
/// Undoes that, and then rebuilds the home page.
void ZoomRoomBack();

}  // namespace ViewHome

/// A layer of the room that follows the home page's scroller. Nearer layers have the greater range.
class HomeViewScroller : public ComponentOf<HomeViewScroller> {
public:
    HomeViewScroller() = default;
    HomeViewScroller(Vec2 oripos, Vec2 range) : oripos_(oripos), range_(range) {}

    /// `position` runs from 0 to 1 on each axis; at 0.5 the layer rests.
    void MoveObject(Vec2 position);

private:
    Vec2 oripos_;
    Vec2 range_;
};

/// Registers <room-layer range="x,y"/> and the scroller's action "MoveRoomLayers".
void RegisterRoomLayers();
