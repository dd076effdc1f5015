#pragma once

namespace ViewDungeon {

/// Offers three blessings, of which the player takes one. The room counts the offer as used (`UseUpBlessing`).
/// False when no blessing is left to offer, and the window stays shut.
bool ChooseBuffWindow();

}  // namespace ViewDungeon
