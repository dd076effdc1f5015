#pragma once

#include <variant>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text.h"

struct ImageDraw {
    /// No sprite fills the rectangle with the colour.
    Sprite sprite;
    /// The borders that keep their size when the picture stretches, in the sprite's pixels.
    Insets slice;
    /// Local units to a pixel of those borders. They also shrink, in proportion, where the rectangle is too small.
    float slice_scale = 1;
    /// The share of the rectangle that is drawn, from (0, 0) at the bottom left to (1, 1).
    Rect shown{{0, 0}, {1, 1}};
    bool additive = false;

    bool operator==(const ImageDraw&) const = default;
};

struct TextDraw {
    /// Laid out for the size of the item's rectangle.
    TextBlock block;
    /// How many characters are drawn; all of them when negative.
    int shown_length = -1;

    bool operator==(const TextDraw&) const = default;
};

struct DrawItem {
    /// From local units to window pixels. Both have y pointing up; the window's origin is its bottom left corner.
    Affine transform;
    /// In local units.
    Rect rect;
    /// In window pixels. Nothing is drawn outside it.
    Rect clip;
    /// An image's tint, or the colour of text that has none from its markup. The alpha fades either as a whole.
    Color color;
    std::variant<ImageDraw, TextDraw> content;

    bool operator==(const DrawItem&) const = default;
};

/// One frame's picture, back to front.
using DrawList = std::vector<DrawItem>;
