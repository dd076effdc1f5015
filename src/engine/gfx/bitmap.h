#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/base/files.h"

/// Alpha is not multiplied in. The order is that of the bytes in the renderer's textures.
struct Pixel {
    uint8_t b = 0;
    uint8_t g = 0;
    uint8_t r = 0;
    uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

    static std::optional<Bitmap> LoadPng(const Files::Path& file);
    /// What LoadPng and then Halved give, without ever holding the whole picture.
    static std::optional<Bitmap> LoadPngHalved(const Files::Path& file);
    bool SavePng(const Files::Path& file) const;

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    bool IsOpaque() const;
    /// Half the size, each pixel the mean of four.
    Bitmap Halved() const;
    /// Gives invisible pixels the colour of a visible neighbour, so that smooth scaling draws no dark fringe.
    void BleedColors();
};
