// The hero's window at home. Its pages are in hero_choice.h and talent_page.h, its panels in hero_panels.h.
#pragma once

#include "engine/scene/node.h"

namespace ViewHome {

/// Opens the window on its main panel, or redraws it.
void OpenStatusWindow(bool anim = false);

/// "AdjustFrame/StatusWindow".
Node StatusWindow();

}  // namespace ViewHome

void WireHeroWindows();
