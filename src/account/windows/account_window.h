#pragma once

namespace ViewHome {

/// Shows the sign-in choices or the account, as the record stands. It may be called again while the window is open.
void OpenAccountWindow();
void RefreshCloudUseTime();

}  // namespace ViewHome

void WireAccount();
