#pragma once

#include <filesystem>
#include <memory>

#include <cairo.h>

#include "composer.h"

// Owners for the C objects of cairo and GLib.
template <auto Release>
struct Releaser {
    void operator()(auto* object) const { Release(object); }
};
using Surface = std::unique_ptr<cairo_surface_t, Releaser<cairo_surface_destroy>>;
using Pen = std::unique_ptr<cairo_t, Releaser<cairo_destroy>>;

// Renders the picture to a PNG file with straight alpha.
void WritePng(const Picture& picture, const std::filesystem::path& file);
