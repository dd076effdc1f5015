// From the stairs to the next floor.
#pragma once

#include "engine/base/ref.h"

namespace ViewDungeon {

/// Takes two steps down and goes dark, deaf to taps, and then runs `then`. It stays dark until `OpenCurtain`.
void EnterNextLevelAnim(const Action& then);
/// Fades the page in from black.
void OpenCurtain();

void ShowNewDungeonLevelInfo(int floor, int sanity_gained);

}  // namespace ViewDungeon
