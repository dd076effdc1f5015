#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/color.h"

/// A character with what the markup around it says.
struct MarkedCharacter {
    char32_t code = 0;
    std::optional<Color> color;
    std::optional<float> size;
};

/// Tags nest. Whatever is not a well-formed <color>, <size>, <b> or <i> tag is text. The font is bold already and has
/// no italics, so the last two change nothing.
std::vector<MarkedCharacter> ParseMarkup(std::string_view text);
