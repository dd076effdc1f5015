// The cat god's window, which has a page for each of her two forms.
#pragma once

namespace ViewHome {

/// Always opens on the human page, with her entry.
void OpenOrvulanWindow();
/// Without `anim` she is there at once, and so is her menu.
void Cat_HumanPage(bool anim);
void Cat_CatPage();
void Cat_ShowFeedCatFoodPanel();

}  // namespace ViewHome

/// The window, her close-up on the home page, the draws and the clip exchange.
void WireOrvulan();
