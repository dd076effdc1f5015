#pragma once

#include "engine/base/ref.h"

namespace ViewDungeon {

/// Shows the run hero's figures, effects and worn pieces. `on_back`, which may be empty, runs when the page closes.
void ShowHeroStatusInDungeon(const Action& on_back);

}  // namespace ViewDungeon
