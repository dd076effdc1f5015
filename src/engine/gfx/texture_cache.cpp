#include "engine/gfx/texture_cache.h"

#include <SDL_render.h>

#include "engine/base/log.h"
#include "engine/gfx/sprite_data.h"
#include "engine/gfx/text_layout.h"

namespace {

// Smooth scaling looks at two pixels each way, so below about half size it would skip some and turn jagged.
constexpr float kHalveBelow = 0.56f;
// A small picture gets all its sizes at once, since it may zoom; a large one only the size in use, to save memory.
constexpr float kLargePicturePixels = 600 * 600;
constexpr int kWhiteSide = 64;

}  // namespace

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), white_(Upload({kWhiteSide, kWhiteSide, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}})) {}

const Texture& TextureCache::ForSprite(const Sprite& sprite, float scale) {
    int level = 0;
    for (; level + 1 < kLevels && scale < kHalveBelow; scale *= 2) ++level;
    Levels& levels = sprites_[sprite.data()];
    if (levels.sprite.expired()) levels = {sprite.data()->weak_from_this()};
    if (!levels.textures[level].handle) Load(*sprite.data(), level, levels);
    return levels.textures[level];
}

const TextureCache::Text& TextureCache::ForText(const TextBlock& block, float scale, Color color, int length) {
    Text& text = texts_[block.layout().get()];
    if (text.layout.expired() || text.scale != scale || text.color != color || text.length != length) {
        const TextPicture picture = PaintText(*block.layout(), scale, color, length);
        text = {block.layout(), scale, color, length, Upload(picture.bitmap), static_cast<float>(picture.margin)};
    }
    return text;
}

void TextureCache::Sweep() {
    std::erase_if(sprites_, [](const auto& entry) { return entry.second.sprite.expired(); });
    std::erase_if(texts_, [](const auto& entry) { return entry.second.layout.expired(); });
}

Texture TextureCache::Upload(const Bitmap& bitmap) const {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_BGRA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
    SDL_UpdateTexture(texture, nullptr, bitmap.pixels.data(), bitmap.width * static_cast<int>(sizeof(Pixel)));
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {{texture, {}}, {static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)}, bitmap.IsOpaque()};
}

void TextureCache::Load(const SpriteData& sprite, int wanted_level, Levels& levels) const {
    std::optional<Bitmap> loaded = Bitmap::LoadPng(sprite.file);
    if (!loaded) Log::Error("cannot read sprite \"{}\"", sprite.path);
    Bitmap bitmap = loaded ? std::move(*loaded) : Bitmap(1, 1);
    const bool large = sprite.size.x * sprite.size.y > kLargePicturePixels;
    for (int level = 0; level <= (large ? wanted_level : kLevels - 1); ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        if (large && level != wanted_level) continue;
        bitmap.BleedColors();
        levels.textures[level] = Upload(bitmap);
    }
}
