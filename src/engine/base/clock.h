#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

/// A length of time in ticks of 100 nanoseconds.
struct TimeSpan {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

    int64_t ticks = 0;

    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromHours(days * 24); }

    double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }

    // The components as a clock shows them: 90 minutes are 1 hour and 30 minutes.
    int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }

    auto operator<=>(const TimeSpan&) const = default;
    TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
    TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
};

struct CalendarTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
};

/// A moment on the local wall clock, in ticks since the start of the year 1.
struct DateTime {
    int64_t ticks = 0;

    /// Nothing for a date or time that does not exist.
    static std::optional<DateTime> From(const CalendarTime& time);
    /// Reads "2030-01-01T12:00:00".
    static std::optional<DateTime> ParseIso(std::string_view text);

    CalendarTime Calendar() const;
    /// The midnight that began this day.
    DateTime Date() const { return {ticks - ticks % TimeSpan::kTicksPerDay}; }
    /// 0 is Sunday.
    int DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }

    auto operator<=>(const DateTime&) const = default;
    DateTime operator+(TimeSpan span) const { return {ticks + span.ticks}; }
    DateTime operator-(TimeSpan span) const { return {ticks - span.ticks}; }
    TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
};

/// The one clock. It is the machine's until a test sets it, and then moves only when told to.
namespace Clock {

DateTime Now();
/// What the local clock showed at midnight UTC on 1 January 1970.
DateTime UnixEpoch();

void SetVirtual(DateTime now);
/// Moves a virtual clock; the machine's clock moves by itself.
void Advance(TimeSpan span);

}  // namespace Clock
