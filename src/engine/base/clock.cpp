/*
 * Converts between ticks since the year 1, calendar fields and Unix time, and tells the present
 * local time. Normally Now takes the system clock's UTC time and adds the zone's offset for that
 * moment. Once SetVirtual has stored a moment, the Clock functions work from it and add no offset,
 * so their results no longer depend on the machine's time zone.
 */
#include "engine/base/clock.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "engine/base/numbers.h"
#include "engine/base/unix_time.h"

namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days kFirstDay = chrono::year{1} / 1 / 1;
// The first day lies before 1970, so its day count is negative, and the minus sign makes this the
// 719162 days from then to the Unix epoch, in ticks.
constexpr int64_t kUnixEpochTicks = -int64_t{kFirstDay.time_since_epoch().count()} * TimeSpan::kTicksPerDay;
constexpr int kLastYear = 9999;

// Kept outside the application's scope: time goes on across a restart.
std::optional<DateTime>& VirtualNow() {
    static std::optional<DateTime> now;
    return now;
}

// The offset belongs to the given moment, not to today, so it follows daylight saving. Two hours
// east of UTC is 7200 seconds, or 72,000,000,000 ticks.
TimeSpan UtcOffsetAt(std::time_t moment) {
    std::tm local{};
    localtime_r(&moment, &local);
    return {local.tm_gmtoff * TimeSpan::kTicksPerSecond};
}

bool Within(int value, int low, int high) { return low <= value && value <= high; }

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) { return {ToInt64(Round(seconds * kTicksPerSecond))}; }

std::optional<DateTime> DateTime::From(const CalendarTime& time) {
    if (!Within(time.year, 1, kLastYear) || !Within(time.month, 1, 12) || !Within(time.day, 1, 31)) return {};
    if (!Within(time.hour, 0, 23) || !Within(time.minute, 0, 59) || !Within(time.second, 0, 59)) return {};
    const chrono::year_month_day date = chrono::year{time.year} / time.month / time.day;
    // The range checks above let 30 February through; this one refuses days that the month does
    // not have in that year.
    if (!date.ok()) return {};
    const int64_t days = (chrono::sys_days{date} - kFirstDay).count();
    // Each step turns the sum into the next smaller unit. 01:00:00 on 2 January of the year 1 is 1
    // day and 1 hour: 25 hours, 1500 minutes, 90,000 seconds.
    return DateTime{(((days * 24 + time.hour) * 60 + time.minute) * 60 + time.second) * TimeSpan::kTicksPerSecond};
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    CalendarTime time;
    int length = 0;
    const int fields = std::sscanf(std::string(text).c_str(), "%4d-%2d-%2dT%2d:%2d:%2d%n", &time.year, &time.month,
                                   &time.day, &time.hour, &time.minute, &time.second, &length);
    // The %n stores how many characters were read and is not counted as a field. Comparing it with
    // the size refuses text left over after the seconds.
    if (fields != 6 || static_cast<size_t>(length) != text.size()) return {};
    return From(time);
}

CalendarTime DateTime::Calendar() const {
    const TimeSpan span{ticks};
    const chrono::year_month_day date{kFirstDay + chrono::days{span.Days()}};
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = span.Hours(),
            .minute = span.Minutes(),
            .second = span.Seconds()};
}

namespace Clock {

DateTime Now() {
    if (VirtualNow()) return *VirtualNow();
    using Ticks = chrono::duration<int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    const auto now = chrono::system_clock::now();
    const DateTime utc{kUnixEpochTicks + chrono::duration_cast<Ticks>(now.time_since_epoch()).count()};
    return utc + UtcOffsetAt(chrono::system_clock::to_time_t(now));
}

DateTime UnixEpoch() { return DateTime{kUnixEpochTicks} + (VirtualNow() ? TimeSpan{} : UtcOffsetAt(0)); }

int64_t UnixMilliseconds() {
    if (VirtualNow()) return (*VirtualNow() - UnixEpoch()).ticks / TimeSpan::kTicksPerMillisecond;
    // Read straight from the system clock, because the difference of two local times would be
    // wrong by any change in the zone's offset since 1970.
    const auto since_epoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(since_epoch).count();
}

DateTime LocalTimeAt(int64_t unix_milliseconds) {
    const DateTime utc{kUnixEpochTicks + unix_milliseconds * TimeSpan::kTicksPerMillisecond};
    return VirtualNow() ? utc : utc + UtcOffsetAt(unix_milliseconds / 1000);
}

void SetVirtual(DateTime now) { VirtualNow() = now; }

void Advance(TimeSpan span) {
    if (VirtualNow()) VirtualNow() = *VirtualNow() + span;
}

}  // namespace Clock
