#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture_cache.h"

struct SDL_Surface;

/// Puts draw lists on an SDL renderer. It uses plain and rotated copies only, which the software renderer does well.
/// The items at the bottom of the list that stay the same from frame to frame, such as a backdrop behind a breathing
/// figure, are drawn once into a picture of the whole window, which later frames copy in one go before the rest.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);

    /// `pixels_per_unit` is the canvases' scale, at which text is rasterised.
    void Draw(const DrawList& list, float pixels_per_unit);

    /// How many of the list's first items the last frame took from the kept picture.
    size_t KeptItems() const { return kept_.items; }

private:
    /// The first `items` of the list, drawn over black.
    struct Kept {
        std::unique_ptr<SDL_Texture, Texture::Destroy> picture;
        int width = 0;
        int height = 0;
        size_t items = 0;
    };

    /// Brings the kept picture up to date with the list, and says how many of its first items it shows.
    size_t Keep(const DrawList& list, const Rect& window);
    void DrawItems(std::span<const DrawItem> items, const Rect& window);
    /// The pixel format of the kept picture.
    uint32_t PictureFormat() const;
    /// Window pixels to one of the sprite's own.
    static float SpriteScale(const DrawItem& item, const ImageDraw& image);
    void Draw(const DrawItem& item, const ImageDraw& image);
    void Draw(const DrawItem& item, const TextDraw& text);
    /// The text's texture, painted at the size that the item shows it; none for an empty text.
    const TextureCache::Text* TextTexture(const DrawItem& item, const TextDraw& text);
    /// Draws the part `source` of a texture (in its pixels, y up) over `area` (in local units).
    void Copy(const Texture& texture, const Rect& source, const Affine& transform, const Rect& area, bool snap) const;

    SDL_Renderer* target_;
    TextureCache textures_;
    Kept kept_;
    /// The last frame's list, and how many of its first items were the same in the frame before.
    DrawList last_;
    size_t steady_ = 0;
    bool can_keep_ = false;
    bool software_ = false;
    float height_ = 0;
    float pixels_per_unit_ = 1;
};

/// The bitmap's own pixels as SDL sees them.
std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

/// Draws lists into memory, frame after frame, with no window or graphics card.
class OffscreenRenderer {
public:
    explicit OffscreenRenderer(Vec2 size);
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    ~OffscreenRenderer();

    Bitmap Draw(const DrawList& list, float pixels_per_unit);
    const Renderer& renderer() const { return *renderer_; }

private:
    Bitmap bitmap_;
    std::shared_ptr<SDL_Surface> surface_;
    SDL_Renderer* target_ = nullptr;
    std::optional<Renderer> renderer_;
};

/// Draws a list into memory, with no window or graphics card.
Bitmap DrawToBitmap(const DrawList& list, Vec2 size, float pixels_per_unit);
