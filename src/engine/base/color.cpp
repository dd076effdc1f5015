/*
 * Turns a text into a color: an exact, case-sensitive match in the table of names is tried first,
 * and anything else is read as hexadecimal whose number of digits decides the layout.
 */
#include "engine/base/color.h"

#include <charconv>
#include <utility>

namespace {

// The names mark words in running text, so they are lighter than the pure hues, which are hard to read.
constexpr std::pair<std::string_view, Color> kNamedColors[] = {
    {"white", kWhite},
    {"black", kBlack},
    {"clear", kClear},
    {"grey", Color::Hex(0x8E9BB8)},
    {"gray", Color::Hex(0x8E9BB8)},
    {"red", Color::Hex(0xFF4D6D)},
    {"orange", Color::Hex(0xFFA53D)},
    {"yellow", Color::Hex(0xFFDF5E)},
    {"green", Color::Hex(0x4FC978)},
    {"lime", Color::Hex(0x8CF06A)},
    {"cyan", Color::Hex(0x5CE8E0)},
    {"aqua", Color::Hex(0x5CE8E0)},
    {"lightblue", Color::Hex(0xADD8E6)},
    {"blue", Color::Hex(0x3FA2FF)},
    {"purple", Color::Hex(0xB565FF)},
    {"magenta", Color::Hex(0xFF65E0)},
    {"brown", Color::Hex(0xB4733F)},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : kNamedColors) {
        if (name == text) return color;
    }
    if (text.starts_with('#')) text.remove_prefix(1);
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    // Parsing stops at the first character that is not a hexadecimal digit, so the end must be
    // reached for the text to count.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    switch (text.size()) {
        // Spreads the three digits apart, then doubles each: F80 becomes 0F0800, and times 0x11
        // that is FF8800.
        case 3: return Hex(((bits & 0xF00) << 8 | (bits & 0xF0) << 4 | (bits & 0xF)) * 0x11);
        case 6: return Hex(bits);
        // The last two digits are the alpha: 80 is 128 / 255, about 0.5.
        case 8: return Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
        default: return std::nullopt;
    }
}
