#pragma once

#include <memory>
#include <string>

#include "engine/base/files.h"
#include "engine/base/geometry.h"

/// What a Sprite refers to. The renderer keeps its textures for as long as this lives.
struct SpriteData : std::enable_shared_from_this<SpriteData> {
    SpriteData(std::string path, Files::Path file, Vec2 size)
        : path(std::move(path)), file(std::move(file)), size(size) {}

    std::string path;
    Files::Path file;
    Vec2 size;
};
