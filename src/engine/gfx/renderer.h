#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/draw_list.h"
#include "engine/gfx/texture_cache.h"

struct SDL_Surface;
struct SDL_Rect;

/// Puts draw lists on an SDL renderer. It uses plain and rotated copies only, which the software renderer does well.
/// The items at the bottom of the list that stay the same from frame to frame, such as a backdrop behind a breathing
/// figure, are drawn once into a picture of the whole window, which later frames copy in one go before the rest.
/// The software renderer's pixels stay from one frame to the next, so there it draws again only where the list has
/// changed.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target);
    Renderer(const Renderer&) = delete;
    ~Renderer();

    /// `pixels_per_unit` is the canvases' scale, at which text is rasterised.
    void Draw(const DrawList& list, float pixels_per_unit);
    /// The pixels on screen may have been lost, so the next frame draws all of them.
    void Forget() { last_size_ = {}; }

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
    size_t Keep(const DrawList& list, std::span<const SDL_Rect> reach, const SDL_Rect& window);
    /// The window pixels that the item may touch, in SDL's rows from the top; empty if it leaves no mark.
    SDL_Rect Reach(const DrawItem& item, const Rect& window);
    /// Where this frame's list differs from the last one's.
    std::vector<SDL_Rect> Changes(const DrawList& list, std::span<const SDL_Rect> reach);
    /// Whether two items put the same pixels on screen. The software renderer snaps upright pictures to whole
    /// pixels, so one that moves or grows by less than a pixel draws alike.
    bool DrawsAlike(const DrawItem& one, const DrawItem& other);
    /// How many of the list's first items draw alike those of the last frame.
    size_t FirstAlike(const DrawList& list);
    /// Whether the item comes out the same where it is cut short. The software renderer's scaled and turned copies do
    /// not, so an area drawn again takes in the whole of each that it touches.
    bool CutsCleanly(const DrawItem& item);
    void Widen(std::vector<SDL_Rect>& areas, std::span<const DrawItem> items, std::span<const SDL_Rect> reach);
    /// Draws the items, each only within its reach, over `area`.
    void DrawItems(std::span<const DrawItem> items, std::span<const SDL_Rect> reach, const SDL_Rect& area);
    /// The pixel format of the kept picture.
    uint32_t PictureFormat() const;
    /// Window pixels to one of the sprite's own.
    static float SpriteScale(const DrawItem& item, const ImageDraw& image);
    void Draw(const DrawItem& item, const ImageDraw& image);
    void Draw(const DrawItem& item, const TextDraw& text);
    /// The text's texture, painted at the size that the item shows it; none for an empty text.
    const TextureCache::Text* TextTexture(const DrawItem& item, const TextDraw& text);
    /// From the texture's pixels to the window's, starting on a whole pixel so that the letters stay sharp.
    static Affine TextTransform(const DrawItem& item, const TextDraw& text, const TextureCache::Text& cached);
    /// Draws the part `source` of a texture (in its pixels, y up) over `area` (in local units).
    void Copy(const Texture& texture, const Rect& source, const Affine& transform, const Rect& area, bool snap) const;

    SDL_Renderer* target_;
    TextureCache textures_;
    Kept kept_;
    /// The last frame's list, the reach of each of its items, and how many of its first items were the same in the
    /// frame before.
    DrawList last_;
    std::vector<SDL_Rect> last_reach_;
    size_t steady_ = 0;
    /// Of the window and its canvases, when the last frame was drawn; a change draws the whole window again.
    Vec2 last_size_;
    float last_pixels_per_unit_ = 0;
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
