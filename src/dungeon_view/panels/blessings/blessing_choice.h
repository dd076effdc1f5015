#pragma once

namespace ViewDungeon {

/// Offers three blessings, of which the player takes one. The room counts the offer as used (`UseUpBlessing`).
void ChooseBuffWindow();

}  // namespace ViewDungeon
