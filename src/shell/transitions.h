// What covers the screen while something changes behind it.
#pragma once

#include <string>

#include "engine/base/ref.h"

namespace ViewManager {

/// With `auto_hide_seconds` above 0 the mask hides itself after that long and then runs `on_hidden`.
void ShowLoadingMask(const std::string& text, float background_alpha, float auto_hide_seconds = 0,
                     const Action& on_hidden = {});
void HideLoadingMask();

/// The touch mask is invisible and swallows all input meant for the screen.
void ShowTouchMask();
void HideTouchMask();

/// Shows the loading mask, runs the action half a second later, and fades the mask out.
void CurtainCo2(const Action& action);
/// Closes the cloud curtain, runs the action and opens it again.
void DrawCurtain(const Action& action);
/// `on_loaded` fills the new screen while the mask still covers it.
void LoadBehindMask(const std::string& screen, const Action& on_loaded);

}  // namespace ViewManager
