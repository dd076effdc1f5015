#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

struct SpriteData;

/// A baked picture. Holding one is cheap: its pixels load when it is first drawn. The default is "no sprite".
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::shared_ptr<SpriteData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for no sprite.
    std::string_view Path() const;
    /// In pixels, which are canvas units for a picture shown at its own size.
    Vec2 Size() const;

    SpriteData* data() const { return data_.get(); }

private:
    std::shared_ptr<SpriteData> data_;
};

namespace Sprites {

/// The sprite at a resource path such as "ItemIcon/plus". A missing one is a logged error and gives no sprite.
Sprite Get(std::string_view path);
/// The same without the error, for a picture that may not exist.
Sprite TryGet(std::string_view path);

/// Frees the sprites that nobody holds.
void ReleaseUnused();

}  // namespace Sprites
