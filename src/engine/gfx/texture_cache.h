#pragma once

#include <array>
#include <functional>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/gfx/bitmap.h"
#include "engine/gfx/sprite.h"
#include "engine/gfx/text.h"

struct SDL_Renderer;
struct SDL_Texture;

struct Texture {
    struct Destroy {
        void operator()(SDL_Texture* texture) const;
    };

    std::unique_ptr<SDL_Texture, Destroy> handle;
    Vec2 size;
    bool opaque = false;
};

/// Makes the textures of sprites and texts as they are needed, and keeps them while those live.
class TextureCache {
public:
    struct Text {
        std::weak_ptr<const TextLayout> layout;
        float scale = 0;
        Color color;
        int length = 0;
        Texture texture;
        /// How many pixels the texture reaches beyond the lines on each side.
        float margin = 0;
    };

    explicit TextureCache(SDL_Renderer* renderer);

    const Texture& White() const { return white_; }
    /// The sprite, made smaller beforehand if that suits drawing it at `scale` window pixels to one of its own.
    const Texture& ForSprite(const Sprite& sprite, float scale);
    /// Makes the textures that ForSprite will be asked for, reading and shrinking the pictures side by side, so that
    /// a window full of new pictures opens in a fraction of the time. While they are read, if there are several,
    /// runs `meanwhile`, which must leave the sprites alone.
    void Prepare(const std::vector<std::pair<Sprite, float>>& wanted, const std::function<void()>& meanwhile);
    const Text& ForText(const TextBlock& block, float scale, Color color, int length);

    /// Frees the textures of sprites and texts that are gone.
    void Sweep();

private:
    static constexpr int kLevels = 4;

    struct Levels {
        std::weak_ptr<SpriteData> sprite;
        /// Each half the size of the one before.
        std::array<Texture, kLevels> textures;
    };

    /// The bitmaps of a sprite ready for its textures, each with its level; none if its file cannot be read.
    using Decoded = std::vector<std::pair<int, Bitmap>>;

    static int LevelFor(float scale);
    static Decoded Decode(const SpriteData& sprite, int wanted_level);
    Levels& LevelsOf(const Sprite& sprite);
    Texture Upload(const Bitmap& bitmap) const;
    void Keep(const SpriteData& sprite, Decoded decoded, Levels& levels) const;

    SDL_Renderer* renderer_;
    Texture white_;
    std::unordered_map<const SpriteData*, Levels> sprites_;
    std::unordered_map<const TextLayout*, Text> texts_;
};
