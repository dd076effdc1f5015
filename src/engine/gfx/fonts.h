#pragma once

#include <cstdint>
#include <vector>

/// The main font, and a fallback for the characters that it lacks.
namespace Fonts {

/// How much of each pixel a shape covers, row by row from the top.
struct Coverage {
    /// From the pen on the baseline to the top left pixel, with y pointing down.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<uint8_t> values;
};

bool Has(char32_t character);

/// How far the character moves the pen, as a share of the size.
float Advance(char32_t character);

/// The character at a size in pixels, `shift` of a pixel right of the pen. With an `outline` (in pixels) it is the band
/// along the character's edges instead. The result is good until the next call.
const Coverage& Rasterize(char32_t character, float size, float shift, float outline);

}  // namespace Fonts
