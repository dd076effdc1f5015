#pragma once

#include <cstdint>

#include "engine/base/clock.h"

// Time as other machines count it, whatever the local zone and its summer time.
namespace Clock {

int64_t UnixMilliseconds();
/// What the local clock showed at that moment.
DateTime LocalTimeAt(int64_t unix_milliseconds);

}  // namespace Clock
