#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <bit>

#include <png.h>

namespace {

// The channels 16 bits apart, so that one addition sums those of several pixels.
uint64_t Spread(Pixel p) {
    uint64_t channels = std::bit_cast<uint32_t>(p);
    channels = (channels | channels << 16) & 0x0000'ffff'0000'ffff;
    return (channels | channels << 8) & 0x00ff'00ff'00ff'00ff;
}

// Each colour counts as much as it shows.
Pixel WeightedMean(Pixel p, Pixel q, Pixel r, Pixel s) {
    const int alpha = p.a + q.a + r.a + s.a;
    if (alpha == 0) return {};
    const auto channel = [&](uint8_t Pixel::*c) {
        return static_cast<uint8_t>((p.*c * p.a + q.*c * q.a + r.*c * r.a + s.*c * s.a) / alpha);
    };
    return {channel(&Pixel::b), channel(&Pixel::g), channel(&Pixel::r), static_cast<uint8_t>((alpha + 2) / 4)};
}

Pixel Mean(Pixel p, Pixel q, Pixel r, Pixel s) {
    // Equal weights cancel out, which spares the divisions in the opaque parts that most pictures are.
    if (p.a != q.a || p.a != r.a || p.a != s.a) return WeightedMean(p, q, r, s);
    if (p.a == 0) return {};
    const uint64_t mean = (Spread(p) + Spread(q) + Spread(r) + Spread(s)) >> 2 & 0x00ff'00ff'00ff'00ff;
    const auto channel = [mean](int shift) { return static_cast<uint8_t>(mean >> shift); };
    return {channel(0), channel(16), channel(32), p.a};
}

void Bleed(Pixel& one, Pixel& other) {
    if (one.a == 0 && other.a != 0) one = {other.b, other.g, other.r, 0};
    if (other.a == 0 && one.a != 0) other = {one.b, one.g, one.r, 0};
}

}  // namespace

std::optional<Bitmap> Bitmap::LoadPng(const Files::Path& file) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
    image.format = PNG_FORMAT_BGRA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
    return bitmap;
}

bool Bitmap::SavePng(const Files::Path& file) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(width),
                    .height = static_cast<png_uint_32>(height),
                    .format = PNG_FORMAT_BGRA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
}

Bitmap Bitmap::Halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    Pixel* out = half.pixels.data();
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = &At(0, y);
        const Pixel* lower = y + 1 < height ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int right = x + 1 < width ? x + 1 : x;
            *out++ = Mean(upper[x], upper[right], lower[x], lower[right]);
        }
    }
    return half;
}

void Bitmap::BleedColors() {
    Pixel* pixel = pixels.data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x, ++pixel) {
            if (x > 0) Bleed(*pixel, pixel[-1]);
            if (y > 0) Bleed(*pixel, pixel[-width]);
        }
    }
}
