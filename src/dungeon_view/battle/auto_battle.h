#pragma once

namespace ViewDungeon {

/// Switches auto battle, once the cat has unlocked it. Switched on during the hero's choice, it plays that turn.
void ToggleAutoBattle();
/// Shows the setting on the header's button.
void Set_autobat_btn();

}  // namespace ViewDungeon
