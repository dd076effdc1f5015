// Turns a recipe into a finished SVG document.
#pragma once

#include <filesystem>
#include <string>

#include "sources.h"

struct Picture {
    std::string svg;  // Holds all that decides the pixels, the size included.
    int width = 0;
    int height = 0;
    int margin = 0;  // Pixels that the SVG has beyond each side, to be cut off.
};

// `icons` has a folder for each icon set. Throws ArtError with the place of the element at fault.
Picture Compose(const Recipe& recipe, const Sources& sources, const std::filesystem::path& icons);
