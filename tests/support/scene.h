#pragma once

#include <string_view>

#include "engine/gfx/draw_list.h"
#include "engine/input/input_event.h"
#include "engine/scene/node.h"

// For tests of nodes and widgets without the whole game. The stage is 1080 by 1920, so a unit is a pixel.

/// Builds the layout on a canvas "Canvas", made on first use, and gives its first node.
Node BuildLayout(std::string_view xml);

/// Runs sequences and the stage at 60 frames a second, for at least one frame.
void RunFrames(double seconds = 0);
DrawList DrawFrame();

Vec2 CenterOf(const Node& node);
void SendPointer(InputEvent::Kind kind, Vec2 pixel);
/// Presses and releases the pointer over the middle of the node, whatever lies on top of it.
void TapOn(const Node& node);
/// Drags from the middle of the node over a few frames, and lets go.
void DragFrom(const Node& node, Vec2 travel);
