#pragma once

#include "core/records/buff.h"
#include "engine/base/random.h"

/// True in so many cases out of a hundred, a fraction rounding up.
inline bool RollPercent(double chance) { return chance > Random::Range(0, 100); }

/// Rolls a buff's own chance, on a die of 99 faces: a chance of 99 never fails.
inline bool Triggers(const Buff& buff) { return buff.chance > Random::Range(0, 99); }
