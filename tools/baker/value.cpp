/*
 * Implements the values of expressions, which hold either a number or a text and convert when
 * asked. Items goes through Text, and Number and IsTrue through TryNumber, so a text such as "12"
 * serves as a number too. Colours are read into channels from 0 to 255 and written back as hex
 * texts. Input that does not fit raises ArtError.
 */
#include "value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/core.h>

#include "element.h"

std::optional<double> Value::TryNumber() const {
    if (const double* number = std::get_if<double>(&content_)) return *number;
    const std::string& text = std::get<std::string>(content_);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px", " 12" and the empty text are not numbers.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

double Value::Number() const {
    if (const auto number = TryNumber()) return *number;
    throw ArtError("'" + Text() + "' is not a number");
}

std::string Value::Text() const {
    if (const std::string* text = std::get_if<std::string>(&content_)) return *text;
    const double number = std::get<double>(content_);
    if (!std::isfinite(number)) throw ArtError("the result is not a finite number");
    std::string text = fmt::format("{:.4f}", number);
    // Zeros go first, then a bare point: "2.5000" becomes "2.5" and "100.0000" becomes "100". The
    // point stops the trimming before it reaches the zeros of 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    // A tiny negative such as -0.00001 is rounded to "-0.0000" and trimmed to "-0".
    return text == "-0" ? "0" : text;
}

bool Value::IsTrue() const {
    if (const auto number = TryNumber()) return *number != 0;
    const std::string& text = std::get<std::string>(content_);
    return !text.empty() && text != "none";
}

std::vector<Value> Value::Items() const {
    const std::string text = Text();
    std::vector<Value> items;
    int depth = 0;
    size_t start = 0;
    // The loop runs one step past the end to emit the last item. An empty text gives no items,
    // while "a," gives "a" and an empty one.
    for (size_t i = 0; i <= text.size() && !text.empty(); ++i) {
        if (i == text.size() || (text[i] == ',' && depth == 0)) {
            items.emplace_back(std::string(Trim(std::string_view(text).substr(start, i - start))));
            start = i + 1;
        } else {
            // Depth keeps "a,f(b,c)" to two items, "a" and "f(b,c)".
            depth += (text[i] == '(') - (text[i] == ')');
        }
    }
    return items;
}

Colour ParseColour(std::string_view text) {
    const bool sized = text.size() == 4 || text.size() == 7 || text.size() == 9;
    if (!sized || text[0] != '#' || text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        throw ArtError("'" + std::string(text) + "' is not a colour");
    }
    const size_t digits = text.size() == 4 ? 1 : 2;
    Colour colour{0, 0, 0, 255};
    // A text without alpha digits ends the loop after three channels, leaving alpha at 255.
    for (size_t channel = 0; 1 + channel * digits < text.size(); ++channel) {
        const char* first = text.data() + 1 + channel * digits;
        int level = 0;
        std::from_chars(first, first + digits, level, 16);
        // A single digit stands for itself doubled: F is 15, and 15 * 17 = 255.
        colour[channel] = digits == 1 ? level * 17 : level;
    }
    return colour;
}

std::string FormatColour(const Colour& colour) {
    std::string text = "#";
    for (const double level : colour) text += fmt::format("{:02X}", std::lround(std::clamp(level, 0.0, 255.0)));
    // There are always eight digits here, so a final "FF" is the alpha, and an opaque colour drops
    // it.
    if (text.ends_with("FF")) text.resize(7);
    return text;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // The result is a view into the caller's text and must not outlive it.
    return text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
}

std::uint64_t StableHash(std::string_view text) {
    // FNV-1a, then a finishing mix so that neighbouring seeds land far apart.
    std::uint64_t hash = 0xCBF29CE484222325;
    // The cast gives bytes above 127 the same value whether char is signed or not.
    for (const char letter : text) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EB;
    return hash ^ (hash >> 31);
}
