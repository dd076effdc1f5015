#pragma once

namespace ViewDungeon {

/// Opens or redraws the bag as it is during a fight: only what can be used there.
void OpenBagOnBattle();

}  // namespace ViewDungeon
