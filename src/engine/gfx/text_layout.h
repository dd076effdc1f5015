#pragma once

#include <optional>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/text.h"

struct PlacedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    float size = 0;
    /// On the baseline, from the top left corner of the lines, with y pointing down.
    Vec2 pen;
};

/// What a TextBlock refers to.
struct TextLayout {
    TextStyle style;
    std::vector<PlacedCharacter> characters;
    Vec2 size;
    float font_size = 0;
    bool overflows = false;
};

struct TextPicture {
    Bitmap bitmap;
    /// How many pixels the bitmap reaches beyond the lines on each side.
    int margin = 0;
};

/// Draws the first `length` characters at `scale` pixels to the unit.
TextPicture PaintText(const TextLayout& layout, float scale, Color color, int length);
