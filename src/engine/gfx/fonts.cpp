/*
 * Looks characters up in two fonts and renders them to coverage with FreeType. The free functions
 * share one Library, held by the application scope, which caches both lookups and renders. A
 * render loads the glyph's outline, then widens, shifts and optionally strokes it before turning
 * it into a bitmap. Each render changes the shared faces and stroker, so calls must not overlap on
 * several threads.
 */
#include "engine/gfx/fonts.h"

#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace Fonts {
namespace {

// FreeType measures in 26.6 fixed point, 64 units to a pixel.
constexpr int kUnitsPerPixel = 64;
constexpr int kShiftSteps = 4;
constexpr size_t kMostCachedGlyphs = 8000;
// The fallback font has no bold cut, so its strokes are widened by this share of the size to match the main one.
constexpr float kFallbackEmbolden = 0.028f;

FT_Pos ToUnits(float pixels) { return std::lround(pixels * kUnitsPerPixel); }

// The advance and the widening are shares of the font size, so one lookup serves every size. A
// null face means that neither font has the character.
struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    float advance = 0;
    float embolden = 0;
};

Coverage CopyCoverage(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    // FreeType measures the top upward from the baseline; the negation makes it count downward.
    Coverage coverage{glyph.left, -glyph.top, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows)};
    for (int y = 0; y < coverage.height; ++y) {
        // Rows may be padded, so each starts a pitch after the last but gives only its width.
        const uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

class Library {
public:
    Library() {
        FT_Init_FreeType(&library_);
        FT_Stroker_New(library_, &stroker_);
        // The order is the order of preference in Search.
        faces_ = {Open("fonts/main.ttf"), Open("fonts/fallback.ttf")};
    }
    Library(const Library&) = delete;
    ~Library() {
        FT_Stroker_Done(stroker_);
        // This also frees the faces, so they are not closed one by one.
        FT_Done_FreeType(library_);
    }

    const Glyph& Find(char32_t character) {
        // A character that no font has is stored too, so it is searched for only once.
        const auto [entry, is_new] = glyphs_.try_emplace(character);
        if (is_new) entry->second = Search(character);
        return entry->second;
    }

    const Coverage& Rasterize(char32_t character, FT_Pos size, FT_Pos shift, FT_Pos outline) {
        // Clearing comes before the insertion, so the result returned is alive, but a later call
        // may drop it: use the reference before rasterizing more.
        if (coverages_.size() > kMostCachedGlyphs) coverages_.clear();
        const auto [entry, is_new] = coverages_.try_emplace({character, size, shift, outline});
        if (is_new) entry->second = Render(Find(character), size, shift, outline);
        return entry->second;
    }

private:
    FT_Face Open(const char* path) const {
        FT_Face face = nullptr;
        if (FT_New_Face(library_, (Assets::Root() / path).c_str(), 0, &face)) Log::Error("missing font \"{}\"", path);
        return face;
    }

    Glyph Search(char32_t character) const {
        for (const FT_Face face : faces_) {
            const FT_UInt index = face ? FT_Get_Char_Index(face, character) : 0;
            // Index 0 is the font's missing glyph. Without scaling the advance comes in font
            // units: 1024 in a font of 2048 to the em gives 0.5.
            if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
            const float embolden = face == faces_.front() ? 0 : kFallbackEmbolden;
            const float advance = static_cast<float>(face->glyph->advance.x) / face->units_per_EM;
            // Wider strokes need the same share of extra room.
            return {face, index, advance + embolden, embolden};
        }
        return {};
    }

    Coverage Render(const Glyph& glyph, FT_Pos size, FT_Pos shift, FT_Pos outline) const {
        // Zero width copies the height, and zero resolution means 72 dpi, where a point is a
        // pixel.
        if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, size, 0, 0)) return {};
        if (FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
        // At 20 pixels the size is 1280 units, and 0.028 of it widens the strokes by 36 units,
        // just over half a pixel.
        FT_Outline_Embolden(&glyph.face->glyph->outline, std::lround(glyph.embolden * static_cast<float>(size)));
        FT_Outline_Translate(&glyph.face->glyph->outline, shift, 0);
        FT_Glyph shape = nullptr;
        if (FT_Get_Glyph(glyph.face->glyph, &shape)) return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker_, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&shape, stroker_, true);
        }
        Coverage coverage;
        // Success replaces the outline with the bitmap and frees it, so one FT_Done_Glyph serves
        // both outcomes.
        if (!FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true)) {
            coverage = CopyCoverage(*reinterpret_cast<FT_BitmapGlyph>(shape));
        }
        FT_Done_Glyph(shape);
        return coverage;
    }

    FT_Library library_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::array<FT_Face, 2> faces_{};
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::map<std::tuple<char32_t, FT_Pos, FT_Pos, FT_Pos>, Coverage> coverages_;
};

}  // namespace

bool Has(char32_t character) { return AppState<Library>().Find(character).face != nullptr; }

float Advance(char32_t character) { return AppState<Library>().Find(character).advance; }

const Coverage& Rasterize(char32_t character, float size, float shift, float outline) {
    // Rounds down to a quarter pixel, so that nearby positions share a cached render: 0.6 becomes
    // 0.5, or 32 units.
    const FT_Pos stepped_shift = ToUnits(std::floor(shift * kShiftSteps) / kShiftSteps);
    return AppState<Library>().Rasterize(character, ToUnits(size), stepped_shift, ToUnits(outline));
}

}  // namespace Fonts
