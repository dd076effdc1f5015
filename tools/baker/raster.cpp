/*
 * Renders an SVG picture through librsvg and cairo and writes it as a PNG through libpng. WritePng
 * draws the picture with its margin, enlarged by the factor from Oversampling, then lets Average
 * shrink each square of that many pixels a side to one and leaves the margin out. BleedColours has
 * to run after that, on the finished pixels, since it looks at their final alpha.
 */
#include "raster.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include <librsvg/rsvg.h>
#include <png.h>

namespace {

// Outlines made by blurring thin out in smaller renderings, so those are drawn larger and scaled down.
constexpr int kSmallestFilteredSide = 256;

// The order of the fields is the byte order of PNG_FORMAT_RGBA, as libpng reads these structs
// directly.
struct Pixel {
    std::uint8_t red, green, blue, alpha;
};

int Oversampling(const Picture& picture) {
    if (picture.svg.find("<filter") == std::string::npos) return 1;
    const int side = std::max(picture.width, picture.height);
    // Rounds up, so the longer side reaches at least the minimum: 100 gives 3 and is drawn at 300,
    // while 256 or more gives 1. The side must not be 0.
    return (kSmallestFilteredSide + side - 1) / side;
}

[[noreturn]] void Fail(GError* error) {
    // Takes over the error, which is freed only after its message has been copied into the
    // exception.
    const std::unique_ptr<GError, Releaser<g_error_free>> owned(error);
    throw ArtError(std::string("the SVG does not render: ") + (error ? error->message : "no reason given"));
}

Surface Render(const std::string& svg, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, Releaser<g_object_unref>> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) Fail(error);
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Pen pen(cairo_create(surface.get()));
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), pen.get(), &viewport, &error)) Fail(error);
    // Cairo asks for a flush before the pixels are read directly from memory.
    cairo_surface_flush(surface.get());
    return surface;
}

// The mean of a square of cairo's premultiplied pixels, with straight alpha.
Pixel Average(const std::uint32_t* corner, int row_length, int side) {
    std::array<unsigned, 4> sums{};  // Blue, green, red, alpha.
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // ARGB32 is a 32-bit word with alpha in its top byte, so shifts find the channels on
            // any byte order.
            for (size_t i = 0; i < sums.size(); ++i) sums[i] += (corner[y * row_length + x] >> (8 * i)) & 0xFF;
        }
    }
    const unsigned alpha = sums[3];
    if (alpha == 0) return {};
    const auto straight = [alpha](unsigned sum) {
        // Premultiplied sums divided by the alpha sum weigh each colour by its opacity. One opaque
        // red pixel among three clear ones gives red 255 and alpha 255 / 4 = 63, not a darkened
        // red.
        return static_cast<std::uint8_t>(std::min(255U, (sum * 255 + alpha / 2) / alpha));
    };
    return {straight(sums[2]), straight(sums[1]), straight(sums[0]),
            static_cast<std::uint8_t>(alpha / static_cast<unsigned>(side * side))};
}

// Gives clear pixels the colour of a visible neighbour; left black, they would darken the edge of a scaled sprite.
void BleedColours(std::vector<Pixel>& pixels, int width) {
    const std::ptrdiff_t count = std::ssize(pixels);
    Pixel* const all = pixels.data();
    for (std::ptrdiff_t at = 0; at < count; ++at) {
        if (all[at].alpha != 0) continue;
        for (const int step : {-1, 1, -width, width, -width - 1, -width + 1, width - 1, width + 1}) {
            if (at + step < 0 || at + step >= count || all[at + step].alpha == 0) continue;
            all[at] = all[at + step];
            // Stays clear, so later pixels do not take it for a visible neighbour and colour
            // spreads by one pixel only.
            all[at].alpha = 0;
            break;
        }
    }
}

}  // namespace

void WritePng(const Picture& picture, const std::filesystem::path& file) {
    const int factor = Oversampling(picture);
    const Surface surface = Render(picture.svg, (picture.width + 2 * picture.margin) * factor,
                                   (picture.height + 2 * picture.margin) * factor);
    const auto* rendered = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface.get()));
    // The stride is in bytes and may include padding, so rows must be stepped by it and not by the
    // width.
    const int row_length = cairo_image_surface_get_stride(surface.get()) / 4;

    std::vector<Pixel> pixels;
    for (int y = picture.margin; y < picture.margin + picture.height; ++y) {
        for (int x = picture.margin; x < picture.margin + picture.width; ++x) {
            // Points at the top left of the square for this pixel: with factor 3, x = 2 and y = 1
            // start at column 6 of row 3.
            pixels.push_back(Average(rendered + std::ptrdiff_t{y * row_length + x} * factor, row_length, factor));
        }
    }
    BleedColours(pixels, picture.width);

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    // A row stride of 0 tells libpng that the rows follow each other without gaps.
    if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
        throw ArtError("cannot write " + file.string() + ": " + image.message);
    }
}
