#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/clock.h"

// The forms in which times are stored.

// "12/31/2030 23:59:05"
std::string DateTimeText(DateTime time);
std::optional<DateTime> ParseDateTime(std::string_view text);

// "04:00:00" or "-1.02:03:04.5000000"
std::string TimeSpanText(TimeSpan span);
std::optional<TimeSpan> ParseTimeSpan(std::string_view text);
