#pragma once

#include <string_view>

#include "engine/scene/node.h"

/// The loaded screen's canvas. Its pages and windows hang under "AdjustFrame".
Node MainCanvas();
/// The overlays that outlast screen loads: pop-ups, masks, the tutorial and dialogue.
Node ToolCanvas();
/// A node below the main canvas's "AdjustFrame", such as "ItemWindow/NavBar".
Node FindWindow(std::string_view path);

namespace ViewManager {

/// Fits both canvases to the window: below a notch, and between two bars when the window is too wide.
void AdjustTopLevel();

inline void ActivePage(const Node& page, bool active) { page.SetActive(active); }

}  // namespace ViewManager
