#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

/// Lengths are in canvas units.
struct TextStyle {
    float size = 36;
    /// Text too large for its box shrinks as far as this size. Zero keeps it as it is.
    float min_size = 0;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    bool wrap = true;
    /// Whether <color=...>, <size=...>, <b> and <i> are markup rather than text.
    bool rich = true;
    /// How far the outline reaches beyond the letters, as a share of the size (0.09 suits text over art).
    float outline = 0;
    Color outline_color = Color::Hex(0x1B1233);
    /// A factor on the usual distance between lines, which is 1.25 times the size.
    float line_spacing = 1;
    float extra_letter_gap = 0;
    float extra_line_gap = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextLayout;

/// A text broken into lines and placed in a box. It never changes, and copies share it.
class TextBlock {
public:
    TextBlock() = default;
    /// A box with no width or no height sets no limit that way.
    TextBlock(std::string_view text, const TextStyle& style, Vec2 box);

    /// What the lines take up.
    Vec2 Size() const;
    /// Where the lines lie, aligned in `box` as the style asks, with y pointing up.
    Rect LinesIn(const Rect& box) const;
    /// The style's size, or less if the text had to shrink.
    float FontSize() const;
    /// Whether it is too large for its box even so.
    bool Overflows() const;
    /// How many characters it has, markup aside.
    int Length() const;

    const std::shared_ptr<const TextLayout>& layout() const { return layout_; }
    /// The same block: one laid out once and copied.
    bool operator==(const TextBlock&) const = default;

private:
    std::shared_ptr<const TextLayout> layout_;
};

/// The text as a player reads it, without its markup.
std::string StripMarkup(std::string_view text);

/// Whether one of the fonts can draw the character.
bool FontsHave(char32_t character);
