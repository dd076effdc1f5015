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

// Text that a node enlarges by more than this is rasterised at a multiple of its usual size.
constexpr float kTextStretchLimit = 1.3f;
constexpr float kLargestTextZoom = 3;

Uint8 ToByte(float channel) { return static_cast<Uint8>(RoundToInt(std::clamp(channel, 0.0f, 1.0f) * UINT8_MAX)); }

Vec2 Snapped(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

// SDL counts rows from the top.
SDL_Rect ToSdl(const Rect& rect, float height) {
    const Rect whole{Snapped(rect.min), Snapped(rect.max)};
    return {ToInt(whole.min.x), ToInt(height - whole.max.y), ToInt(whole.Width()), ToInt(whole.Height())};
}

bool IsUpright(const Affine& transform) { return transform.x_axis.y == 0 && transform.y_axis.x == 0; }

float LargerScale(const Affine& transform) { return std::max(transform.x_axis.Length(), transform.y_axis.Length()); }

SDL_BlendMode BlendMode(bool additive, bool opaque) {
    return additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
}

void Tint(const Texture& texture, Color color, bool additive) {
    SDL_SetTextureColorMod(texture.handle.get(), ToByte(color.r), ToByte(color.g), ToByte(color.b));
    SDL_SetTextureAlphaMod(texture.handle.get(), ToByte(color.a));
    SDL_SetTextureBlendMode(texture.handle.get(), BlendMode(additive, texture.opaque && color.a >= 1));
}

/// The rectangle that `share` marks in `whole`, where (0, 0) to (1, 1) is all of it.
Rect PartOf(const Rect& whole, const Rect& share) {
    return {whole.min + whole.Size() * share.min, whole.min + whole.Size() * share.max};
}

Rect ShareOf(const Rect& whole, const Rect& part) {
    const Vec2 inverse{1 / whole.Width(), 1 / whole.Height()};
    return {(part.min - whole.min) * inverse, (part.max - whole.min) * inverse};
}

/// The nine pieces that borders cut a rectangle into.
std::array<Rect, 9> Slices(const Rect& rect, const Insets& borders, float scale) {
    const float xs[] = {rect.min.x, rect.min.x + borders.left * scale, rect.max.x - borders.right * scale, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + borders.bottom * scale, rect.max.y - borders.top * scale, rect.max.y};
    std::array<Rect, 9> pieces;
    for (int i = 0; i < 9; ++i) pieces[i] = {{xs[i % 3], ys[i / 3]}, {xs[i % 3 + 1], ys[i / 3 + 1]}};
    return pieces;
}

/// Local units to a pixel of the borders, once they fit the rectangle.
float BorderScale(const Rect& rect, const ImageDraw& image) {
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
    if (SDL_RectEmpty(&clip) || ToByte(item.color.a) == 0 || item.transform.Determinant() == 0) return {};
    return clip;
}

Vec2 TopLeftOfLines(const TextLayout& layout, const Rect& box) {
    const Vec2 spare = box.Size() - layout.size;
    const HorizontalAlign horizontal = layout.style.horizontal;
    const VerticalAlign vertical = layout.style.vertical;
    const float left = horizontal == HorizontalAlign::Left ? 0 : horizontal == HorizontalAlign::Right ? 1 : 0.5f;
    const float top = vertical == VerticalAlign::Top ? 0 : vertical == VerticalAlign::Bottom ? 1 : 0.5f;
    return {box.min.x + spare.x * left, box.max.y - spare.y * top};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target) : target_(target), textures_(target) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(target, &info);
    software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    can_keep_ = SDL_RenderTargetSupported(target) == SDL_TRUE && info.num_texture_formats > 0;
}

void Renderer::Draw(const DrawList& list, float pixels_per_unit) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(target_, &width, &height);
    height_ = static_cast<float>(height);
    pixels_per_unit_ = pixels_per_unit;
    const Rect window{{}, {static_cast<float>(width), height_}};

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

    const size_t kept = Keep(list, window);
    if (kept > 0) {
        SDL_RenderCopy(target_, kept_.picture.get(), nullptr, nullptr);
    } else {
        SDL_SetRenderDrawColor(target_, 0, 0, 0, UINT8_MAX);
        SDL_RenderClear(target_);
    }
    DrawItems(std::span(list).subspan(kept), window);
    last_ = list;
    textures_.Sweep();
}

size_t Renderer::Keep(const DrawList& list, const Rect& window) {
    const auto same = static_cast<size_t>(std::ranges::mismatch(list, last_).in1 - list.begin());
    // The first items have been the same for three frames running, and are likely to stay so.
    const bool settled = same == steady_;
    steady_ = same;
    const int width = ToInt(window.Width());
    const int height = ToInt(window.Height());
    if (kept_.items > same || kept_.width != width || kept_.height != height) kept_.items = 0;
    if (!can_keep_ || !settled || same < kFewestKeptItems || same <= kept_.items) return kept_.items;

    if (kept_.width != width || kept_.height != height) {
        kept_ = {{SDL_CreateTexture(target_, PictureFormat(), SDL_TEXTUREACCESS_TARGET, width, height), {}},
                 width,
                 height};
        SDL_SetTextureBlendMode(kept_.picture.get(), SDL_BLENDMODE_NONE);
    }
    if (!kept_.picture || SDL_SetRenderTarget(target_, kept_.picture.get()) != 0) {
        can_keep_ = false;
        kept_ = {};
        return 0;
    }
    SDL_SetRenderDrawColor(target_, 0, 0, 0, UINT8_MAX);
    SDL_RenderClear(target_);
    DrawItems(std::span(list).first(same), window);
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

void Renderer::DrawItems(std::span<const DrawItem> items, const Rect& window) {
    for (const DrawItem& item : items) {
        const std::optional<SDL_Rect> clip = ClipOf(item, window, height_);
        if (!clip) continue;
        SDL_RenderSetClipRect(target_, &*clip);
        std::visit([&](const auto& content) { Draw(item, content); }, item.content);
    }
    SDL_RenderSetClipRect(target_, nullptr);
}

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
    if (!sliced) return Copy(texture, PartOf(whole, image.shown), item.transform, shown, software_);
    const auto sources = Slices(whole, image.slice, texture.size.x / natural.x);
    const auto areas = Slices(item.rect, image.slice, border_scale);
    for (size_t i = 0; i < areas.size(); ++i) {
        const Rect area = areas[i].Intersection(shown);
        if (!area.IsEmpty()) Copy(texture, PartOf(sources[i], ShareOf(areas[i], area)), item.transform, area, true);
    }
}

const TextureCache::Text* Renderer::TextTexture(const DrawItem& item, const TextDraw& text) {
    const int length = text.shown_length < 0 ? text.block.Length() : text.shown_length;
    if (length == 0 || text.block.Length() == 0) return nullptr;
    const float zoom = std::ceil(LargerScale(item.transform) / pixels_per_unit_ / kTextStretchLimit);
    const float scale = pixels_per_unit_ * std::clamp(zoom, 1.0f, kLargestTextZoom);
    return &textures_.ForText(text.block, scale, item.color.WithAlpha(1), length);
}

void Renderer::Draw(const DrawItem& item, const TextDraw& text) {
    const TextureCache::Text* const cached = TextTexture(item, text);
    if (!cached) return;
    const float scale = cached->scale;
    const Texture& texture = cached->texture;
    Tint(texture, kWhite.WithAlpha(item.color.a), false);

    // From the texture's pixels to the window's, starting on a whole pixel so that the letters stay sharp.
    const Vec2 top_left =
        TopLeftOfLines(*text.block.layout(), item.rect) + Vec2{-cached->margin, cached->margin} / scale;
    Affine transform = item.transform * Affine::Place(top_left, 0, {1 / scale, 1 / scale});
    transform.origin = Snapped(transform.origin);
    Copy(texture, {{}, texture.size}, transform, {{0, -texture.size.y}, {texture.size.x, 0}}, true);
}

void Renderer::Copy(const Texture& texture, const Rect& source, const Affine& transform, const Rect& area,
                    bool snap) const {
    SDL_Rect from = ToSdl(source, texture.size.y);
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
        flip = (one.x > other.x ? SDL_FLIP_HORIZONTAL : 0) | (one.y > other.y ? SDL_FLIP_VERTICAL : 0);
    } else {
        const Vec2 center = transform.Apply(area.Center());
        const Vec2 reach = area.Size() * Vec2{transform.x_axis.Length(), transform.y_axis.Length()} / 2;
        to = {center - reach, center + reach};
        clockwise = -std::atan2(transform.x_axis.y, transform.x_axis.x) * 180 / std::numbers::pi;
        flip = transform.Determinant() < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    }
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
    renderer_.reset();
    SDL_DestroyRenderer(target_);
}

Bitmap OffscreenRenderer::Draw(const DrawList& list, float pixels_per_unit) {
    renderer_->Draw(list, pixels_per_unit);
    SDL_RenderFlush(target_);
    Bitmap shown = bitmap_;
    for (Pixel& pixel : shown.pixels) pixel.a = UINT8_MAX;
    return shown;
}

Bitmap DrawToBitmap(const DrawList& list, Vec2 size, float pixels_per_unit) {
    return OffscreenRenderer(size).Draw(list, pixels_per_unit);
}
