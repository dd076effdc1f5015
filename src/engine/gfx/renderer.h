#pragma once

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture_cache.h"

struct SDL_Surface;

/// Puts draw lists on an SDL renderer. It uses plain and rotated copies only, which the software renderer does well.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);

    /// `pixels_per_unit` is the canvases' scale, at which text is rasterised.
    void Draw(const DrawList& list, float pixels_per_unit);

private:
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
    bool software_ = false;
    float height_ = 0;
    float pixels_per_unit_ = 1;
};

/// The bitmap's own pixels as SDL sees them.
std::shared_ptr<SDL_Surface> SurfaceOver(Bitmap& bitmap);

/// Draws a list into memory, with no window or graphics card.
Bitmap DrawToBitmap(const DrawList& list, Vec2 size, float pixels_per_unit);
