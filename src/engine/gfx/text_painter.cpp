/*
 * Paints a finished layout into a bitmap by laying the coverage mask of each character over what
 * is already there. PaintText sizes the bitmap, then runs over the shown characters once for
 * outlines, if the style has them, and once for letters. PaintCharacter finds where a mask falls
 * and clips it, and PaintOver blends the single pixels.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include "engine/gfx/fonts.h"
#include "engine/gfx/text_layout.h"

namespace {

// How far letters may reach outside their lines, as a share of the size.
constexpr float kOverhang = 0.15f;
constexpr int kFull = UINT8_MAX;

Pixel ToPixel(Color color) {
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * kFull));
    };
    return {byte(color.b), byte(color.g), byte(color.r), byte(color.a)};
}

// Colours are not multiplied by their alpha, so each is weighted by its share and divided by the
// total. Opaque ink at coverage 128 over an opaque pixel gives 128 parts of ink to 127 of what was
// there.
void PaintOver(Pixel& under, Pixel ink, int coverage) {
    const int above = ink.a * coverage / kFull;
    // Also keeps the division below from having a total of zero.
    if (above == 0) return;
    const int below = under.a * (kFull - above) / kFull;
    const auto mix = [&](int top, int bottom) {
        return static_cast<uint8_t>((top * above + bottom * below) / (above + below));
    };
    under = {mix(ink.b, under.b), mix(ink.g, under.g), mix(ink.r, under.r), static_cast<uint8_t>(above + below)};
}

void PaintCharacter(TextPicture& picture, const PlacedCharacter& character, float scale, float outline, Color color) {
    if (character.code <= U' ') return;
    const Vec2 pen = character.pen * scale;
    const float size = character.size * scale;
    const Fonts::Coverage& shape = Fonts::Rasterize(character.code, size, pen.x - std::floor(pen.x), outline * size);
    // Rounding down matches the fraction handed to Rasterize, which holds the rest of the
    // position. Vertically, letters snap to whole pixels.
    const int left = picture.margin + static_cast<int>(std::floor(pen.x)) + shape.left;
    const int top = picture.margin + static_cast<int>(std::lround(pen.y)) + shape.top;
    const Pixel ink = ToPixel(color);
    Bitmap& bitmap = picture.bitmap;
    // Only the part inside the bitmap is visited: with top at -3, painting starts at row 3 of the
    // mask.
    for (int y = std::max(0, -top); y < std::min(shape.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(shape.width, bitmap.width - left); ++x) {
            PaintOver(bitmap.At(left + x, top + y), ink, shape.values[y * shape.width + x]);
        }
    }
}

}  // namespace

TextPicture PaintText(const TextLayout& layout, float scale, Color color, int length) {
    const TextStyle& style = layout.style;
    const auto shown = std::span(layout.characters).first(std::min<size_t>(length, layout.characters.size()));
    // Taken over all characters, not just those shown, so the bitmap and its margin stay the same
    // while a text appears letter by letter.
    float largest = 0;
    for (const PlacedCharacter& character : layout.characters) largest = std::max(largest, character.size);

    const auto pixels = [&](float units) { return static_cast<int>(std::ceil(units * scale)); };
    const int margin = pixels(largest * (style.outline + kOverhang)) + 1;
    // Clear pixels still carry a colour, because smooth scaling mixes them into the edges and
    // black would leave a dark fringe.
    const Pixel blank = ToPixel((style.outline > 0 ? style.outline_color : color).WithAlpha(0));
    TextPicture picture{{pixels(layout.size.x) + 2 * margin, pixels(layout.size.y) + 2 * margin, blank}, margin};

    // Every outline goes first, or it would cut into the letter before it.
    if (style.outline > 0) {
        for (const auto& character : shown)
            PaintCharacter(picture, character, scale, style.outline, style.outline_color);
    }
    for (const auto& character : shown) PaintCharacter(picture, character, scale, 0, character.color.value_or(color));
    return picture;
}
