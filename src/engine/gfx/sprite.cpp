/*
 * Finds sprites by path and hands out shared handles to them. TryGet looks in a cache in the
 * application's state, then among the assets, where it reads just the picture's size. Get adds a
 * logged error, and ReleaseUnused drops entries that only the cache still holds.
 */
#include "engine/gfx/sprite.h"

#include <array>
#include <fstream>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/gfx/sprite_data.h"

namespace {

struct SpriteCache {
    StringMap<std::shared_ptr<SpriteData>> by_path;
};

// A PNG file states its size in two big-endian words at a fixed place, so the pixels can wait until they are drawn.
std::optional<Vec2> ReadPngSize(const Files::Path& file) {
    constexpr int kWidthAt = 16;
    constexpr int kHeightAt = 20;
    std::array<char, kHeightAt + 4> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
    const auto word = [&](int at) {
        uint32_t value = 0;
        // The bytes 0, 0, 1, 44 give 300. Without the cast a byte above 127 could turn negative
        // and spoil the higher bits.
        for (int i = at; i < at + 4; ++i) value = value << 8 | static_cast<uint8_t>(header[i]);
        return static_cast<float>(value);
    };
    return Vec2{word(kWidthAt), word(kHeightAt)};
}

}  // namespace

std::string_view Sprite::Path() const { return data_ ? data_->path : std::string_view(); }

Vec2 Sprite::Size() const { return data_ ? data_->size : Vec2{}; }

namespace Sprites {

Sprite Get(std::string_view path) {
    Sprite sprite = TryGet(path);
    if (!sprite) Log::Error("missing sprite \"{}\"", path);
    return sprite;
}

Sprite TryGet(std::string_view path) {
    auto& cache = AppState<SpriteCache>().by_path;
    if (const auto found = cache.find(path); found != cache.end()) return Sprite(found->second);
    if (Contains(path, "..")) return {};  // ids from a save file end up in paths
    const Files::Path file = Assets::Root().string() + "/sprites/" + std::string(path) + ".png";
    const std::optional<Vec2> size = ReadPngSize(file);
    // A miss is not stored, so each further request for that path tries the file again.
    if (!size) return {};
    const auto data = std::make_shared<SpriteData>(std::string(path), file, *size);
    cache.emplace(path, data);
    return Sprite(data);
}

void ReleaseUnused() {
    // A count of 1 is the cache's own reference, so no Sprite holds the data.
    std::erase_if(AppState<SpriteCache>().by_path, [](const auto& entry) { return entry.second.use_count() == 1; });
}

}  // namespace Sprites
