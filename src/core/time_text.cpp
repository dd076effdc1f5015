/*
 * Writes times as text and reads them back. Both parsers first cut off what surrounds the
 * three-part groups, then leave those to ParseTriple, and return nothing when a group cannot be
 * read. Dates keep whole seconds; spans keep their ticks, as seven digits after the point.
 */
#include "core/time_text.h"

#include <array>
#include <cstddef>
#include <cstdint>

#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/strings.h"

namespace {

constexpr int kMostDays = 3'652'059;  // the calendar's ten thousand years
constexpr std::size_t kFractionDigits = 7;

// Three whole numbers, none negative, with the separator between them.
std::optional<std::array<int, 3>> ParseTriple(std::string_view text, std::string_view separator) {
    const auto pieces = Split(text, separator);
    std::array<int, 3> numbers{};
    if (pieces.size() != numbers.size()) return std::nullopt;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Unreadable text becomes -1, so one test refuses it together with real negatives.
        numbers[i] = ParseInt(pieces[i]).value_or(-1);
        if (numbers[i] < 0) return std::nullopt;
    }
    return numbers;
}

}  // namespace

std::string DateTimeText(DateTime time) {
    const CalendarTime at = time.Calendar();
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", at.month, at.day, at.year, at.hour, at.minute, at.second);
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const auto halves = Split(Trim(text), " ");
    if (halves.size() != 2) return std::nullopt;
    const auto date = ParseTriple(halves[0], "/");
    const auto time = ParseTriple(halves[1], ":");
    if (!date || !time) return std::nullopt;
    // The text puts the month first, but From is given the year first.
    const auto [month, day, year] = *date;
    const auto [hour, minute, second] = *time;
    return DateTime::From({year, month, day, hour, minute, second});
}

std::string TimeSpanText(TimeSpan span) {
    // The sign is written once, in front, and the rest is formatted from the positive span.
    if (span.ticks < 0) return "-" + TimeSpanText({-span.ticks});
    std::string text = span.Days() > 0 ? fmt::format("{}.", span.Days()) : "";
    text += fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
    const std::int64_t fraction = span.ticks % TimeSpan::kTicksPerSecond;
    if (fraction != 0) text += fmt::format(".{:07}", fraction);
    return text;
}

std::optional<TimeSpan> ParseTimeSpan(std::string_view text) {
    text = Trim(text);
    const bool negative = text.starts_with('-');
    if (negative) text.remove_prefix(1);

    int days = 0;
    // A point ahead of the first colon closes the days: "1.02:03:04" has one day, while in
    // "02:03:04.5" the point belongs to the fraction. With no point at all, npos is never less
    // than the colon's place.
    if (const std::size_t dot = text.find('.'); dot < text.find(':')) {
        days = ParseInt(text.substr(0, dot)).value_or(-1);
        text.remove_prefix(dot + 1);
    }
    int fraction = 0;
    if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
        std::string digits(text.substr(dot + 1));
        // Pads or cuts to seven digits, so ".5" becomes 5000000; unpadded, it would count as five
        // ticks.
        digits.resize(kFractionDigits, '0');
        fraction = ParseInt(digits).value_or(-1);
        text = text.substr(0, dot);
    }
    const auto time = ParseTriple(text, ":");
    if (!time || days < 0 || days > kMostDays || fraction < 0) return std::nullopt;
    const auto [hours, minutes, seconds] = *time;
    // Whole days belong in front, so "24:00:00" is refused and "1.00:00:00" accepted.
    if (hours > 23 || minutes > 59 || seconds > 59) return std::nullopt;

    const std::int64_t ticks = days * TimeSpan::kTicksPerDay + hours * TimeSpan::kTicksPerHour +
                               minutes * TimeSpan::kTicksPerMinute + seconds * TimeSpan::kTicksPerSecond + fraction;
    return TimeSpan{negative ? -ticks : ticks};
}
