#include "engine/gfx/bitmap.h"

#include <algorithm>
#include <bit>
#include <csetjmp>
#include <cstdio>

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

// A row of the half-size picture, from two rows of the whole (or one twice, for an odd last row).
void HalveRows(const Pixel* upper, const Pixel* lower, int width, Pixel* half) {
    for (int x = 0; x < width; x += 2) {
        const int right = x + 1 < width ? x + 1 : x;
        *half++ = Mean(upper[x], upper[right], lower[x], lower[right]);
    }
}

// Reads a picture row by row through libpng's own interface, which need not hold the whole of it, as the simple one
// must, and can skip zlib's checksum, which the chunks' own checksums make redundant. libpng reports a fault by
// jumping back to the latest setjmp, so each call into it comes from a function that sets one first and holds
// nothing that the jump could leak.
class PngRows {
public:
    explicit PngRows(const Files::Path& file)
        : file_(std::fopen(file.c_str(), "rb")),
          png_(file_ ? png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, Fail, Ignore) : nullptr),
          info_(png_ ? png_create_info_struct(png_) : nullptr) {
        readable_ = info_ && ReadHeader();
    }
    PngRows(const PngRows&) = delete;
    ~PngRows() {
        if (png_) png_destroy_read_struct(&png_, &info_, nullptr);
        if (file_) std::fclose(file_);
    }

    /// False for a file that is missing, damaged, or interlaced, which cannot be read a row at a time.
    bool IsReadable() const { return readable_; }
    int Width() const { return static_cast<int>(png_get_image_width(png_, info_)); }
    int Height() const { return static_cast<int>(png_get_image_height(png_, info_)); }

    /// Reads the next row into `row`, which has room for Width() pixels.
    bool Read(Pixel* row) {
        if (!readable_ || setjmp(png_jmpbuf(png_))) {
            readable_ = false;
            return false;
        }
        png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
        return true;
    }

private:
    [[noreturn]] static void Fail(png_structp png, png_const_charp /*message*/) { png_longjmp(png, 1); }
    static void Ignore(png_structp /*png*/, png_const_charp /*message*/) {}

    bool ReadHeader() {
        if (setjmp(png_jmpbuf(png_))) return false;
        png_init_io(png_, file_);
        png_set_option(png_, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
        png_read_info(png_, info_);
        if (png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE) return false;
        // Whatever the file holds, rows of 8-bit blue, green, red and alpha.
        png_set_expand(png_);
        png_set_strip_16(png_);
        png_set_gray_to_rgb(png_);
        png_set_add_alpha(png_, UINT8_MAX, PNG_FILLER_AFTER);
        png_set_bgr(png_);
        png_read_update_info(png_, info_);
        return true;
    }

    std::FILE* file_;
    png_structp png_;
    png_infop info_;
    bool readable_ = false;
};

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

std::optional<Bitmap> Bitmap::LoadPngHalved(const Files::Path& file) {
    PngRows rows(file);
    if (!rows.IsReadable()) {
        std::optional<Bitmap> whole = LoadPng(file);
        return whole ? std::optional(whole->Halved()) : std::nullopt;
    }
    const int width = rows.Width();
    const int height = rows.Height();
    std::vector<Pixel> upper(width);
    std::vector<Pixel> lower(width);
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < height; y += 2) {
        const bool pair = y + 1 < height;
        if (!rows.Read(upper.data()) || (pair && !rows.Read(lower.data()))) return std::nullopt;
        HalveRows(upper.data(), pair ? lower.data() : upper.data(), width, &half.At(0, y / 2));
    }
    return half;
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
    for (int y = 0; y < height; y += 2) {
        const Pixel* upper = &At(0, y);
        HalveRows(upper, y + 1 < height ? upper + width : upper, width, &half.At(0, y / 2));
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
