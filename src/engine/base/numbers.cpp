/*
 * Turns numbers into text and back, and narrows doubles to integers without undefined results.
 * Each parser goes through one from_chars template, and the general form through one fmt format.
 * Fixed and grouped text instead work on a string of decimal digits: GroupedText builds on
 * FixedText, which builds on ScaledDigits, which reads its exponent back with ParseInt. No state
 * is kept between calls.
 */
#include "engine/base/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/core.h>

#include "engine/base/strings.h"

namespace {

constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

template <class Integer>
Integer Saturate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (std::isnan(value)) return 0;
    // The largest int64_t has no exact double and converts to 2^63, so the comparison must include
    // equality: casting 2^63 itself would overflow.
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<Integer>(value);
}

template <class Number>
std::optional<Number> Parse(std::string_view text) {
    text = Trim(text);
    // from_chars takes a minus but no plus. "+-5" keeps its plus and so fails, where dropping it
    // would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // "12px" stops early and gives nothing. A number out of range gives nothing too, not the
    // nearest limit.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string GeneralText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero equals 0, so it shows no sign.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, digits);
}

// Adds one in decimal, carrying leftward: "199" becomes "200", "999" grows to "1000" and an empty
// string becomes "1".
void Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    digits.insert(0, 1, '1');
}

// The digits of magnitude * 10^places. Rounding starts from the 15 digits that the general form shows, so that 2.675
// gives 2.68 although the nearest double lies just below it.
std::string ScaledDigits(double magnitude, int places) {
    const std::string scientific = fmt::format("{:.{}e}", magnitude, kDoubleDigits - 1);
    const size_t mark = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, mark - 2);
    // The digits before the point plus the decimals. For 2.675 at 2 places that is 0 + 1 + 2 = 3,
    // and digits[3] is '5', so "267" becomes "268".
    const int kept = ParseInt(scientific.substr(mark + 1)).value_or(0) + 1 + places;
    // The value is under a tenth of the last place and cannot round up.
    if (kept < 0) return "";
    const bool round_up = kept < kDoubleDigits && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (round_up) Increment(digits);
    return digits;
}

}  // namespace

double Round(double value) { return std::nearbyint(value); }

double Round(double value, int places) {
    constexpr double kAlwaysWhole = 1e16;
    // Doubles this large have no fraction, and scaling could overflow the largest.
    if (std::abs(value) >= kAlwaysWhole) return value;
    const double scale = std::pow(10.0, places);
    return Round(value * scale) / scale;
}

int ToInt(double value) { return Saturate<int>(value); }
int64_t ToInt64(double value) { return Saturate<int64_t>(value); }

int RoundToInt(double value) { return ToInt(Round(value)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string NumberText(double value) { return GeneralText(value, kDoubleDigits); }
std::string NumberText(float value) { return GeneralText(value, kFloatDigits); }
std::string NumberText(int value) { return std::to_string(value); }
std::string NumberText(int64_t value) { return std::to_string(value); }

std::string FixedText(double value, int places) {
    if (!std::isfinite(value)) return NumberText(value);
    std::string text = ScaledDigits(std::abs(value), places);
    // Tested after rounding, so -0.001 at 2 places gives "0.00" without a minus.
    const bool is_zero = text.find_first_not_of('0') == std::string::npos;
    // Keeps one digit before the point: 0.05 at 2 places arrives as "5", is padded to "005" and
    // becomes "0.05".
    const size_t shortest = places + 1;
    if (text.size() < shortest) text.insert(0, shortest - text.size(), '0');
    if (places > 0) text.insert(text.size() - places, 1, '.');
    return value < 0 && !is_zero ? "-" + text : text;
}

std::string GroupedText(double value, int places) {
    std::string text = FixedText(value, places);
    if (!std::isfinite(value)) return text;
    const int first_digit = text.starts_with('-') ? 1 : 0;
    const int point = static_cast<int>(std::min(text.find('.'), text.size()));
    // Working from the right leaves the positions still to come unmoved: 1234567 gets commas at 4,
    // then 1. Stopping at first_digit keeps "-123" from becoming "-,123".
    for (int at = point - 3; at > first_digit; at -= 3) text.insert(at, 1, ',');
    return text;
}

// The width counts the minus, so a negative gets one more: -5 at 2 digits gives "-05".
std::string PaddedText(int64_t value, int digits) { return fmt::format("{:0{}}", value, digits + (value < 0 ? 1 : 0)); }
