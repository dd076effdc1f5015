// The apartment, from which every window of the home screen is reached.
#pragma once

#include "engine/scene/node.h"

namespace ViewHome {

/// Closes the windows that it manages and rebuilds the page from the records. With `check_tutor`, which is how a
/// window goes back, an unfinished tutorial resumes. Does nothing on another screen. Layouts bind "HomePage true".
void HomePage(bool check_tutor);

/// "AdjustFrame/HomePage".
Node HomeRoot();
/// The room's buttons, the bottom bar and the promo bar.
void ShowHomeControls(bool shown);
/// The header's shop button lies where windows have their way back, so they hide it. `HomePage(true)` shows it again.
void ShowHeaderShop(bool shown);
/// Removes the idle battle if it fills the page.
void CloseEnlargedIdlePage();

/// True from that level of the cat on. Below it, a toast names the level.
bool LockedFunction(int cat_level);
/// Whether the tutorial has yet to end.
bool InTutorial();

}  // namespace ViewHome
