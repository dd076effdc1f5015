/*
 * Draws a list of items onto an SDL renderer, repainting as little as it can. Draw prepares
 * pictures and texts, works out the reach of each item, and lets Keep paint the steady first items
 * into a texture as large as the window. On the software renderer it then compares the list with
 * the last one and redraws only the changed areas, widened where an item can't be cut; otherwise
 * it redraws the whole window. Each area starts from the kept picture or from black, and the
 * remaining items go over it in list order. The list and its reaches are stored last, for the next
 * frame to compare with.
 */
#include "engine/gfx/renderer.h"

#include <algorithm>
#include <array>
#include <numbers>
#include <optional>
#include <vector>

#include <SDL_render.h>
#include <SDL_video.h>

#include "engine/base/numbers.h"
#include "engine/gfx/text_layout.h"

namespace {

// A kept picture is a copy of the whole window; below this many items it saves too little to pay for itself.
constexpr size_t kFewestKeptItems = 2;

// Changes in more places than this are drawn again as one.
constexpr size_t kMostChangedAreas = 12;
// Turned copies may spill a pixel past their bounds, and snapped ones a half.
constexpr int kReachMargin = 2;

// Text that a node enlarges by more than this is rasterised at a multiple of its usual size.
constexpr float kTextStretchLimit = 1.3f;
constexpr float kLargestTextZoom = 3;

// Clamping comes first, so a channel above 1 gives 255 and does not wrap around.
Uint8 ToByte(float channel) { return static_cast<Uint8>(RoundToInt(std::clamp(channel, 0.0f, 1.0f) * UINT8_MAX)); }

// Halves go up on both sides of zero: 2.5 becomes 3 and -0.5 becomes 0. Rounding therefore does
// not change when everything moves by whole pixels.
Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

// SDL counts rows from the top.
SDL_Rect ToSdl(const Rect& rect, float height) {
    // The edges are snapped, not the size, so rectangles that share an edge still meet. In a
    // window 100 high, y from 10 to 30 becomes row 70 with a height of 20.
    const Rect whole{Snapped(rect.min), Snapped(rect.max)};
    return {ToInt(whole.min.x), ToInt(height - whole.max.y), ToInt(whole.Width()), ToInt(whole.Height())};
}

// Mirrored transforms count as upright too, as only the off-axis parts must be zero; a quarter
// turn does not.
bool IsUpright(const Affine& transform) { return transform.x_axis.y == 0 && transform.y_axis.x == 0; }

float LargerScale(const Affine& transform) { return std::max(transform.x_axis.Length(), transform.y_axis.Length()); }

SDL_BlendMode BlendMode(bool additive, bool opaque) {
    return additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

// These settings stay on the texture, which several items may share, so they are all set again
// before each use.
void Tint(const Texture& texture, Color color, bool additive) {
    SDL_SetTextureColorMod(texture.handle.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture.handle.get(), ToByte(color.a));
    SDL_SetTextureBlendMode(texture.handle.get(), BlendMode(additive, texture.opaque && color.a >= 1));
}

/// The rectangle that `share` marks in `whole`, where (0, 0) to (1, 1) is all of it.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max};
}

// The inverse of PartOf. `whole` must have a width and a height, as it divides by both.
Rect ShareOf(const Rect& whole, const Rect& part) {
    const Vec2 inverse{1 / whole.Width(), 1 / whole.Height()};
    return {(part.min - whole.min) * inverse, (part.max - whole.min) * inverse};
}

/// The nine pieces that borders cut a rectangle into.
std::array<Rect, 9> Slices(const Rect& rect, const Insets& borders, float scale) {
    const float xs[] = {rect.min.x, rect.min.x + borders.left * scale, rect.max.x - borders.right * scale, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + borders.bottom * scale, rect.max.y - borders.top * scale, rect.max.y};
    std::array<Rect, 9> pieces;
    // Pieces run from left to right and from the bottom row up, so piece 5 is the right one of the
    // middle row. Two calls number them alike, which is how a source piece finds its area.
    for (int i = 0; i < 9; ++i) pieces[i] = {{xs[i % 3], ys[i / 3]}, {xs[i % 3 + 1], ys[i / 3 + 1]}};
    return pieces;
}

/// Local units to a pixel of the borders, once they fit the rectangle.
float BorderScale(const Rect& rect, const ImageDraw& image) {
    // Borders that are too large shrink together and keep their proportions. With 20 on the left
    // and 20 on the right of a rectangle 30 wide, a scale of 1 drops to 0.75 and the two borders
    // meet.
    const float across = image.slice.left + image.slice.right;
    const float up = image.slice.top + image.slice.bottom;
    float scale = image.slice_scale;
    if (across > 0) scale = std::min(scale, rect.Width() / across);
    if (up > 0) scale = std::min(scale, rect.Height() / up);
    return scale;
}

// Nothing when the item would leave no mark inside the window.
std::optional<SDL_Rect> ClipOf(const DrawItem& item, const Rect& window, float height) {
    const SDL_Rect clip = ToSdl(item.clip.Intersection(window), height);
    // An alpha whose byte rounds to 0 shows nothing, and a determinant of 0 flattens the item to a
    // line or a point.
    if (SDL_RectEmpty(&clip) || ToByte(item.color.a) == 0 || item.transform.Determinant() == 0) return {};
    return clip;
}

/// Adds the rectangle to the areas, joining those that overlap.
void AddArea(std::vector<SDL_Rect>& areas, SDL_Rect rect) {
    if (SDL_RectEmpty(&rect)) return;
    for (auto overlapping = areas.begin(); overlapping != areas.end();) {
        if (SDL_HasIntersection(&*overlapping, &rect)) {
            SDL_UnionRect(&*overlapping, &rect, &rect);
            areas.erase(overlapping);
            // The rectangle has grown and may now overlap areas already passed, so the search
            // starts over. With areas on 0 to 10 and 15 to 25, one on 8 to 16 first joins the
            // former and then the latter, leaving 0 to 25.
            overlapping = areas.begin();
        } else {
            ++overlapping;
        }
    }
    areas.push_back(rect);
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), textures_(target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // PictureFormat falls back on the first format listed, so there must be one.
    can_keep_ = SDL_RenderTargetSupported(target) == SDL_TRUE && info.num_texture_formats > 0;
}

Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, float pixels_per_unit) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    // Both are set before anything else is worked out: Reach, DrawsAlike and Copy turn rows around
    // with the height, and TextTexture sizes its text by the scale.
    height_ = static_cast<float>(height);
    pixels_per_unit_ = pixels_per_unit;
    const Rect window{{}, {static_cast<float>(width), height_}};

    // Each sprite goes with the scale it will be drawn at. Items that leave no mark are left out,
    // so their pictures are not asked for here.
    std::vector<std::pair<Sprite, float>> sprites;
    for (const DrawItem& item : list) {
        const auto* image = std::get_if<ImageDraw>(&item.content);
        if (image && image->sprite && ClipOf(item, window, height_) && !PartOf(item.rect, image->shown).IsEmpty())
            sprites.emplace_back(image->sprite, SpriteScale(item, *image));
    }
    // New texts are painted while new pictures are read.
    textures_.Prepare(sprites, [&] {
        for (const DrawItem& item : list) {
            const auto* text = std::get_if<TextDraw>(&item.content);
            if (text && ClipOf(item, window, height_)) TextTexture(item, *text);
        }
    });

    std::vector<SDL_Rect> reach;
    reach.reserve(list.size());
    for (const DrawItem& item : list) reach.push_back(Reach(item, window));
    const SDL_Rect whole{0, 0, width, height};
    const size_t kept = Keep(list, reach, whole);

    // After a resize, a change of scale or a call to Forget the old pixels can't be built upon,
    // and the area stays the whole window.
    const bool same_window = window.Size() == last_size_ && pixels_per_unit == last_pixels_per_unit_;
    std::vector<SDL_Rect> areas{whole};
    if (software_ && same_window) {
        areas = Changes(list, reach);
        // Only items above the kept ones can widen an area. The kept ones are copied from their
        // picture pixel for pixel, which can be cut anywhere.
        Widen(areas, std::span(list).subspan(kept), std::span(reach).subspan(kept));
    }
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(target_, &area);
        // Whichever branch runs replaces the old pixels in the area completely, so translucent
        // items don't pile up on what they left there last time.
        if (kept > 0) {
            SDL_RenderCopy(target_, kept_.picture.get(), &area, &area);
        } else {
            SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target_, 0, 0, 0, UINT8_MAX);
            SDL_RenderFillRect(target_, &area);
        }
        DrawItems(std::span(list).subspan(kept), std::span(reach).subspan(kept), area);
    }
    SDL_RenderSetClipRect(target_, nullptr);
    last_ = list;
    last_reach_ = std::move(reach);
    last_size_ = window.Size();
    last_pixels_per_unit_ = pixels_per_unit;
    textures_.Sweep();
}

size_t Renderer::Keep(const DrawList& list, std::span<const SDL_Rect> reach, const SDL_Rect& window) {
    // Items that only draw alike, such as a picture that drifts, would soon leave the kept ones again.
    const auto same = static_cast<size_t>(std::ranges::mismatch(list, last_).in1 - list.begin());
    // The first items have been the same for three frames running, and are likely to stay so.
    const bool settled = same == steady_;
    // Holds the count for the next frame. Counts of 5 and then 5 again mean that the first five
    // items matched in two comparisons running.
    steady_ = same;
    const int width = window.w;
    const int height = window.h;
    // The picture is good only while all its items are unchanged. With 6 kept and just 4 the same
    // it counts for nothing, but its texture stays for the next painting if the size still fits.
    if (kept_.items > same || kept_.width != width || kept_.height != height) kept_.items = 0;
    // Repainting pays only when the picture would gain items. Until then the count already kept is
    // returned, which may be 0.
    if (!can_keep_ || !settled || same < kFewestKeptItems || same <= kept_.items) return kept_.items;

    if (kept_.width != width || kept_.height != height) {
        kept_ = {
            {SDL_CreateTexture(target_, PictureFormat(), SDL_TEXTUREACCESS_TARGET, width, height), {}}, width, height};
        SDL_SetTextureBlendMode(kept_.picture.get(), SDL_BLENDMODE_NONE);
    }
    if (!kept_.picture || SDL_SetRenderTarget(target_, kept_.picture.get()) != 0) {
        // Nothing sets this back to true, so after one failure later frames don't try again and
        // draw every item directly.
        can_keep_ = false;
        kept_ = {};
        return 0;
    }
    // The same opaque black that Draw fills in when there is no picture, so items look alike with
    // and without one.
    SDL_SetRenderDrawColor(target_, 0, 0, 0, UINT8_MAX);
    SDL_RenderClear(target_);
    DrawItems(std::span(list).first(same), reach.first(same), window);
    // Draw goes on to paint the window, so the target must be set back first.
    SDL_SetRenderTarget(target_, nullptr);
    kept_.items = same;
    return same;
}

uint32_t Renderer::PictureFormat() const {
    // The software renderer's own, which its copy onto the window need not convert pixel by pixel.
    if (SDL_Window* window = SDL_RenderGetWindow(target_); window && software_) {
        const Uint32 format = SDL_GetWindowPixelFormat(window);
        if (format != SDL_PIXELFORMAT_UNKNOWN) return format;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target_, &info);
    return info.texture_formats[0];
}

SDL_Rect Renderer::Reach(const DrawItem& item, const Rect& window) {
    const std::optional<SDL_Rect> clip = ClipOf(item, window, height_);
    // An empty reach makes DrawItems pass over the item, and AddArea ignores it.
    if (!clip) return {};
    Rect covered;
    if (const auto* image = std::get_if<ImageDraw>(&item.content)) {
        covered = item.transform.Bounds(PartOf(item.rect, image->shown));
    } else {
        const auto& text = std::get<TextDraw>(item.content);
        const TextureCache::Text* const cached = TextTexture(item, text);
        if (!cached) return {};
        const Vec2 size = cached->texture.size;
        // In the texture's own units the text hangs down from its top left corner, so y runs from
        // minus its height to 0.
        covered = TextTransform(item, text, *cached).Bounds({{0, -size.y}, {size.x, 0}});
    }
    // Rounded outwards, with the margin on both sides: x from 10.3 to 20.6 gives a left of 8 and a
    // width of 15. Too small a reach would cut the item off, as DrawItems clips to it.
    const int left = ToInt(std::floor(covered.min.x)) - kReachMargin;
    const int top = ToInt(std::floor(height_ - covered.max.y)) - kReachMargin;
    const SDL_Rect bounds{left, top, ToInt(std::ceil(covered.max.x)) + kReachMargin - left,
                          ToInt(std::ceil(height_ - covered.min.y)) + kReachMargin - top};
    SDL_Rect reach{};
    return SDL_IntersectRect(&bounds, &*clip, &reach) ? reach : SDL_Rect{};
}

bool Renderer::DrawsAlike(const DrawItem& one, const DrawItem& other) {
    if (one == other) return true;
    const auto* image = std::get_if<ImageDraw>(&one.content);
    const auto* other_image = std::get_if<ImageDraw>(&other.content);
    // Snapped corners settle the outcome only for an upright, unsliced sprite; the rest must be
    // equal. Alpha is compared here too, because it also chooses the blend mode: 0.999 rounds to
    // the byte 255 like 1 does, yet it is always blended.
    if (!software_ || !image || !other_image || !image->sprite || image->slice != Insets{} || *image != *other_image ||
        !IsUpright(one.transform) || !IsUpright(other.transform) || (one.color.a >= 1) != (other.color.a >= 1))
        return false;
    const auto bytes = [](Color color) {
        return std::array{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    };
    const auto corners = [](const DrawItem& item, const ImageDraw& drawn) {
        const Rect shown = PartOf(item.rect, drawn.shown);
        return std::pair{Snapped(item.transform.Apply(shown.min)), Snapped(item.transform.Apply(shown.max))};
    };
    const SDL_Rect clip = ToSdl(one.clip, height_);
    const SDL_Rect other_clip = ToSdl(other.clip, height_);
    // What is compared is what reaches the screen: colour bytes, clip, snapped corners and the
    // texture picked for the scale. A corner moving from 10.2 to 10.4 stays on 10 and draws alike;
    // at 10.6 it lands on 11 and does not.
    return bytes(one.color) == bytes(other.color) && SDL_RectEquals(&clip, &other_clip) &&
           corners(one, *image) == corners(other, *other_image) &&
           &textures_.ForSprite(image->sprite, SpriteScale(one, *image)) ==
               &textures_.ForSprite(other_image->sprite, SpriteScale(other, *other_image));
}

size_t Renderer::FirstAlike(const DrawList& list) {
    size_t same = 0;
    while (same < std::min(list.size(), last_.size()) && DrawsAlike(list[same], last_[same])) ++same;
    return same;
}

std::vector<SDL_Rect> Renderer::Changes(const DrawList& list, std::span<const SDL_Rect> reach) {
    // Items that match at both ends are drawn alike; between them, those that differ are drawn again, both where they
    // were and where they are.
    const size_t front = FirstAlike(list);
    // Items already matched at the front are not counted again at the back. When A B becomes A B
    // B, the front takes two and leaves nothing for the back, so the third item is seen as new.
    size_t back = 0;
    while (back < std::min(list.size(), last_.size()) - front &&
           DrawsAlike(list[list.size() - 1 - back], last_[last_.size() - 1 - back]))
        ++back;
    const size_t end = list.size() - back;
    const size_t last_end = last_.size() - back;

    std::vector<SDL_Rect> areas;
    // With as many items between the ends as before, they are compared in pairs, and only those
    // that differ count. Otherwise their positions have shifted, and all of them count, old and
    // new.
    if (end == last_end) {
        for (size_t i = front; i < end; ++i) {
            if (DrawsAlike(list[i], last_[i])) continue;
            AddArea(areas, reach[i]);
            AddArea(areas, last_reach_[i]);
        }
    } else {
        for (size_t i = front; i < end; ++i) AddArea(areas, reach[i]);
        for (size_t i = front; i < last_end; ++i) AddArea(areas, last_reach_[i]);
    }
    return areas;
}

bool Renderer::CutsCleanly(const DrawItem& item) {
    if (!IsUpright(item.transform)) return false;
    if (const auto* image = std::get_if<ImageDraw>(&item.content)) return !image->sprite;
    // Text is painted at the size it is shown, and copied pixel for pixel.
    const TextureCache::Text* const cached = TextTexture(item, std::get<TextDraw>(item.content));
    // True when one texture pixel covers exactly one window pixel, unmirrored. An empty text is
    // not clean, but its reach is empty too, so Widen passes over it.
    return cached && item.transform.x_axis.x == cached->scale && item.transform.y_axis.y == cached->scale;
}

void Renderer::Widen(std::vector<SDL_Rect>& areas, std::span<const DrawItem> items, std::span<const SDL_Rect> reach) {
    std::vector<bool> clean;
    clean.reserve(items.size());
    for (const DrawItem& item : items) clean.push_back(CutsCleanly(item));
    // An area that grows over one item may come to cut another, so passes repeat until nothing
    // grows. Say the list holds an item on 18 to 30 and then one on 5 to 20: an area on 0 to 10
    // grows to 20 in the first pass and to 30 in the second.
    for (bool widened = !areas.empty(); widened;) {
        widened = false;
        for (size_t i = 0; i < items.size(); ++i) {
            if (clean[i]) continue;
            for (SDL_Rect& area : areas) {
                SDL_Rect shared{};
                // An item that the area misses, or already holds whole, needs no widening.
                if (!SDL_IntersectRect(&area, &reach[i], &shared) || SDL_RectEquals(&shared, &reach[i])) continue;
                SDL_UnionRect(&area, &reach[i], &area);
                widened = true;
            }
        }
        if (!widened) break;
        std::vector<SDL_Rect> joined;
        // Grown areas may overlap by now; joining them keeps pixels from being painted twice.
        for (const SDL_Rect& area : areas) AddArea(joined, area);
        areas = std::move(joined);
    }
    if (areas.size() > kMostChangedAreas) {
        SDL_Rect all = areas.front();
        for (const SDL_Rect& area : areas) SDL_UnionRect(&all, &area, &all);
        areas = {all};
    }
}

void Renderer::DrawItems(std::span<const DrawItem> items, std::span<const SDL_Rect> reach, const SDL_Rect& area) {
    for (size_t i = 0; i < items.size(); ++i) {
        SDL_Rect clip{};
        // The reach already lies within the item's own clip, so this one rectangle applies both.
        // `reach` must run parallel to `items`.
        if (!SDL_IntersectRect(&reach[i], &area, &clip)) continue;
        SDL_RenderSetClipRect(target_, &clip);
        std::visit([&](const auto& content) { Draw(items[i], content); }, items[i].content);
    }
    SDL_RenderSetClipRect(target_, nullptr);
}

// Takes the side that is stretched the most, so a 100 by 50 sprite shown at 200 by 50 gives 2. A
// sliced picture goes by its borders instead, as its middle may stretch freely. There must be a
// sprite, since its size is divided by.
float Renderer::SpriteScale(const DrawItem& item, const ImageDraw& image) {
    const Vec2 natural = image.sprite.Size();
    const float stretch = image.slice != Insets{}
                              ? BorderScale(item.rect, image)
                              : std::max(item.rect.Width() / natural.x, item.rect.Height() / natural.y);
    return stretch * LargerScale(item.transform);
}

void Renderer::Draw(const DrawItem& item, const ImageDraw& image) {
    const Rect shown = PartOf(item.rect, image.shown);
    if (shown.IsEmpty()) return;
    // A plain upright colour needs no texture. A turned one can't be filled as an SDL rectangle,
    // so it goes on as a stretched copy of the white texture.
    if (!image.sprite && IsUpright(item.transform)) {
        const SDL_Rect area = ToSdl(item.transform.Bounds(shown), height_);
        const Color color = item.color;
        SDL_SetRenderDrawBlendMode(target_, BlendMode(image.additive, color.a >= 1));
        SDL_SetRenderDrawColor(target_, ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
        if (!SDL_RectEmpty(&area)) SDL_RenderFillRect(target_, &area);
        return;
    }

    const Vec2 natural = image.sprite ? image.sprite.Size() : textures_.White().size;
    const bool sliced = image.sprite && image.slice != Insets{};
    const float border_scale = BorderScale(item.rect, image);
    const Texture& texture =
        image.sprite ? textures_.ForSprite(image.sprite, SpriteScale(item, image)) : textures_.White();
    Tint(texture, item.color, image.additive);

    const Rect whole{{}, texture.size};
    // On the software renderer the picture is snapped to whole pixels, which DrawsAlike counts on.
    // Elsewhere it may lie between pixels, so slow movement stays smooth.
    if (!sliced) return Copy(texture, PartOf(whole, image.shown), item.transform, shown, software_);
    // Borders are given in the sprite's own pixels, while the texture may have another size. For a
    // sprite 100 wide with a texture 50 wide, a border of 20 takes 10 texture pixels.
    const auto sources = Slices(whole, image.slice, texture.size.x / natural.x);
    const auto areas = Slices(item.rect, image.slice, border_scale);
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect area = areas[i].Intersection(shown);
        // When only part of a piece is shown, the same share of its source is taken: a piece on 40
        // to 60 that is shown up to 50 uses the left half.
        if (!area.IsEmpty()) Copy(texture, PartOf(sources[i], ShareOf(areas[i], area)), item.transform, area, true);
    }
}

const TextureCache::Text* Renderer::TextTexture(const DrawItem& item, const TextDraw& text) {
    // A negative length stands for the whole text.
    const int length = text.shown_length < 0 ? text.block.Length() : text.shown_length;
    if (length == 0 || text.block.Length() == 0) return nullptr;
    // Zoom goes in whole steps, so a growing text is not painted anew at each size. An enlargement
    // of 1.2 stays at 1, one of 1.5 gives 2, and one of 5 gives 4, which is then held to 3.
    const float zoom = std::ceil(LargerScale(item.transform) / pixels_per_unit_ / kTextStretchLimit);
    const float scale = pixels_per_unit_ * std::clamp(zoom, 1.0f, kLargestTextZoom);
    // The text is painted fully opaque and its alpha is applied in Draw, so a fading text keeps
    // asking for the same texture.
    return &textures_.ForText(text.block, scale, item.color.WithAlpha(1), length);
}

void Renderer::Draw(const DrawItem& item, const TextDraw& text) {
    const TextureCache::Text* const cached = TextTexture(item, text);
    if (!cached) return;
    const Texture& texture = cached->texture;
    // The letters already have their colour, so white leaves it alone and only the alpha takes
    // effect.
    Tint(texture, kWhite.WithAlpha(item.color.a), false);

    Copy(texture, {{}, texture.size}, TextTransform(item, text, *cached), {{0, -texture.size.y}, {texture.size.x, 0}},
         true);
}

Affine Renderer::TextTransform(const DrawItem& item, const TextDraw& text, const TextureCache::Text& cached) {
    const float scale = cached.scale;
    const Rect lines = text.block.LinesIn(item.rect);
    // The texture has a margin around the lines, so it starts further left and up. The margin is
    // in texture pixels: 4 of them at a scale of 2 are 2 local units.
    const Vec2 top_left = Vec2{lines.min.x, lines.max.y} + Vec2{-cached.margin, cached.margin} / scale;
    Affine transform = item.transform * Affine::Place(top_left, 0, {1 / scale, 1 / scale});
    transform.origin = Snapped(transform.origin);
    return transform;
}

void Renderer::Copy(const Texture& texture, const Rect& source, const Affine& transform, const Rect& area,
                    bool snap) const {
    SDL_Rect from = ToSdl(source, texture.size.y);
    // A thin slice may snap to no width at all; it still needs one pixel to stretch from.
    from.w = std::max(from.w, 1);
    from.h = std::max(from.h, 1);

    Rect to;
    double clockwise = 0;
    int flip = SDL_FLIP_NONE;
    if (IsUpright(transform)) {
        // Neighbouring slices share their corners exactly, so snapping them leaves no seam.
        const Vec2 one = snap ? Snapped(transform.Apply(area.min)) : transform.Apply(area.min);
        const Vec2 other = snap ? Snapped(transform.Apply(area.max)) : transform.Apply(area.max);
        to = {{std::min(one.x, other.x), std::min(one.y, other.y)},
              {std::max(one.x, other.x), std::max(one.y, other.y)}};
        // A mirrored axis swaps the two corners. They are put in order above, and the flip brings
        // the mirroring back.
        flip = (one.x > other.x ? SDL_FLIP_HORIZONTAL : 0) | (one.y > other.y ? SDL_FLIP_VERTICAL : 0);
    } else {
        const Vec2 center = transform.Apply(area.Center());
        const Vec2 reach = area.Size() * Vec2{transform.x_axis.Length(), transform.y_axis.Length()} / 2;
        to = {center - reach, center + reach};
        // SDL turns clockwise in degrees around the middle of the target, while angles here run
        // the other way with y up. An x axis of (0, 1) is a quarter turn to the left and gives
        // -90.
        clockwise = -std::atan2(transform.x_axis.y, transform.x_axis.x) * 180 / std::numbers::pi;
        // The angle follows the x axis alone, so any mirroring must show on the y axis.
        flip = transform.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    }
    // Written as a negation so that a size that is not a number is turned away as well.
    if (!(to.Width() >= 1 && to.Height() >= 1)) return;
    const SDL_FRect onto{to.min.x, height_ - to.max.y, to.Width(), to.Height()};
    // A copy pixel for pixel comes out the same either way, but the software renderer's plain copy makes no picture
    // in between, as its turning and smooth scaling do.
    const bool one_to_one = clockwise == 0 && flip == SDL_FLIP_NONE && onto.w == static_cast<float>(from.w) &&
                            onto.h == static_cast<float>(from.h) && onto.x == std::floor(onto.x) &&
                            onto.y == std::floor(onto.y);
    if (one_to_one) {
        SDL_RenderCopyF(target_, texture.handle.get(), &from, &onto);
    } else {
        SDL_RenderCopyExF(target_, texture.handle.get(), &from, &onto, clockwise, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

// The surface doesn't copy the pixels, so the bitmap must outlive it and its pixel storage must
// stay where it is.
std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap) {
    const int pitch = bitmap.width * static_cast<int>(sizeof(Pixel));
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 0, pitch,
                                               SDL_PIXELFORMAT_BGRA32),
            SDL_FreeSurface};
}

OffscreenRenderer::OffscreenRenderer(Vec2 size)
    : bitmap_(ToInt(size.x), ToInt(size.y)),
      surface_(SurfaceOver(bitmap_)),
      target_(SDL_CreateSoftwareRenderer(surface_.get())) {
    renderer_.emplace(target_);
}

OffscreenRenderer::~OffscreenRenderer() {
    // The renderer's textures belong to the target, so they must go before it does. The surface
    // and the bitmap under it follow as members, after this body.
    renderer_.reset();
    SDL_DestroyRenderer(target_);
}

Bitmap OffscreenRenderer::Draw(const DrawList& list, float pixels_per_unit) {
    renderer_->Draw(list, pixels_per_unit);
    // SDL may hold drawing commands back, so they are carried out before the pixels are read.
    SDL_RenderFlush(target_);
    // The caller gets a copy, since the next frame draws only its changes over the pixels that
    // stay here.
    Bitmap shown = bitmap_;
    for (Pixel& pixel : shown.pixels) pixel.a = UINT8_MAX;
    return shown;
}

// The renderer lasts for one call, so this draws everything from scratch; for many frames, keep an
// OffscreenRenderer.
Bitmap DrawToBitmap(const DrawList& list, Vec2 size, float pixels_per_unit) {
    return OffscreenRenderer(size).Draw(list, pixels_per_unit);
}
