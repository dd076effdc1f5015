#pragma once

namespace ViewHome {

/// Also returns the supplies chosen for a run to the bag.
void OpenPhoneWindow();
/// Rewrites the errands and reruns the red-dot checks. Does nothing on another screen.
void RefreshPhone();

}  // namespace ViewHome
