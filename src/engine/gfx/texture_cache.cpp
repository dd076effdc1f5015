#include "engine/gfx/texture_cache.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <thread>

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
// Beyond a few, more threads gain little on pictures this size, and would take the cores of the rest of the machine.
constexpr unsigned kMostDecoders = 4;

}  // namespace

void Texture::Destroy::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer), white_(Upload({kWhiteSide, kWhiteSide, {UINT8_MAX, UINT8_MAX, UINT8_MAX, UINT8_MAX}})) {}

int TextureCache::LevelFor(float scale) {
    int level = 0;
    for (; level + 1 < kLevels && scale < kHalveBelow; scale *= 2) ++level;
    return level;
}

TextureCache::Levels& TextureCache::LevelsOf(const Sprite& sprite) {
    Levels& levels = sprites_[sprite.data()];
    if (levels.sprite.expired()) levels = {sprite.data()->weak_from_this()};
    return levels;
}

const Texture& TextureCache::ForSprite(const Sprite& sprite, float scale) {
    const int level = LevelFor(scale);
    Levels& levels = LevelsOf(sprite);
    if (!levels.textures[level].handle) Keep(*sprite.data(), Decode(*sprite.data(), level), levels);
    return levels.textures[level];
}

void TextureCache::Prepare(const std::vector<std::pair<Sprite, float>>& wanted,
                           const std::function<void()>& meanwhile) {
    struct Job {
        const SpriteData* sprite;
        int level;
        Decoded decoded;
    };
    std::vector<Job> jobs;
    for (const auto& [sprite, scale] : wanted) {
        const int level = LevelFor(scale);
        const SpriteData* const data = sprite.data();
        const bool queued =
            std::ranges::any_of(jobs, [&](const Job& job) { return job.sprite == data && job.level == level; });
        if (!queued && !LevelsOf(sprite).textures[level].handle) jobs.push_back({data, level, {}});
    }
    if (jobs.size() < 2) return;  // ForSprite reads it as fast
    // The largest first, so that no thread is left with a large one once the rest are done.
    std::ranges::sort(jobs, std::greater{}, [](const Job& job) { return job.sprite->size.x * job.sprite->size.y; });

    // Each picture is read by whichever thread takes it first.
    std::atomic<size_t> next = 0;
    std::vector<std::atomic<bool>> read(jobs.size());
    const auto read_next = [&] {
        const size_t i = next++;
        if (i >= jobs.size()) return false;
        jobs[i].decoded = Decode(*jobs[i].sprite, jobs[i].level);
        read[i].store(true, std::memory_order_release);
        read[i].notify_one();
        return true;
    };
    const auto read_all = [&] {
        while (read_next()) continue;
    };
    // The system may not know how many threads it runs at once, and say 0.
    const size_t threads = std::max(std::thread::hardware_concurrency(), 1U);
    std::vector<std::jthread> helpers(std::min<size_t>({threads, kMostDecoders, jobs.size()}) - 1);
    for (std::jthread& helper : helpers) helper = std::jthread(read_all);
    meanwhile();
    // Only this thread may make textures. It makes those of the pictures read so far, reads one, and so on; then it
    // waits for the rest.
    std::vector<bool> kept(jobs.size());
    const auto keep_read = [&](bool waiting) {
        for (size_t i = 0; i < jobs.size(); ++i) {
            if (kept[i]) continue;
            if (waiting) read[i].wait(false, std::memory_order_acquire);
            if (!read[i].load(std::memory_order_acquire)) continue;
            Keep(*jobs[i].sprite, std::move(jobs[i].decoded), sprites_[jobs[i].sprite]);
            kept[i] = true;
        }
    };
    do {
        keep_read(false);
    } while (read_next());
    keep_read(true);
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

TextureCache::Decoded TextureCache::Decode(const SpriteData& sprite, int wanted_level) {
    const bool large = sprite.size.x * sprite.size.y > kLargePicturePixels;
    // A large picture is halved as it is read when its whole size is not wanted, which is quicker.
    const int first = large && wanted_level > 0 ? 1 : 0;
    std::optional<Bitmap> loaded = first > 0 ? Bitmap::LoadPngHalved(sprite.file) : Bitmap::LoadPng(sprite.file);
    if (!loaded) return {};
    Bitmap bitmap = std::move(*loaded);
    const int last = large ? wanted_level : kLevels - 1;
    Decoded decoded;
    for (int level = first;; ++level) {
        if (level > first) bitmap = bitmap.Halved();
        if (large && level != wanted_level) continue;
        bitmap.BleedColors();
        if (level == last) {
            decoded.emplace_back(level, std::move(bitmap));
            return decoded;
        }
        decoded.emplace_back(level, bitmap);
    }
}

void TextureCache::Keep(const SpriteData& sprite, Decoded decoded, Levels& levels) const {
    if (decoded.empty()) {
        Log::Error("cannot read sprite \"{}\"", sprite.path);
        for (int level = 0; level < kLevels; ++level) levels.textures[level] = Upload(Bitmap(1, 1));
        return;
    }
    for (const auto& [level, bitmap] : decoded) levels.textures[level] = Upload(bitmap);
}
