// Everything that the art folders say: libraries (*.xml), plain drawings (*.svg) and recipes (*.art).
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "element.h"
#include "value.h"

// How to draw one sprite.
struct Recipe {
    std::string path;  // The resource path by which the game loads it.
    Element call;
    std::vector<std::pair<std::string, Value>> variables;  // Its place in a series: n, t, phase.
};

struct Sources {
    template <typename T>
    using ByName = std::map<std::string, T, std::less<>>;

    ByName<std::string> palette;
    ByName<Element> templates;
    ByName<Element> functions;  // <function> and <def> alike.
    std::vector<Recipe> recipes;
    ByName<size_t> recipe_index;
    // Reading goes on past a fault, so that one run reports them all.
    std::vector<ArtError> errors;

    void ReadFolder(const std::filesystem::path& folder);
    void ReadLibrary(std::string_view text, const std::string& file);
    void ReadRecipes(std::string_view text, const std::string& file);
};

bool IsSvgElement(std::string_view name);
std::string ReadFile(const std::filesystem::path& file);
