#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct BakedSprite {
    std::string path;
    std::filesystem::path file;
};

struct SheetOptions {
    std::filesystem::path folder;
    int cell = 150;
    bool together = false;  // One run of sheets for all sprites, not one for each family.
};

// Writes labelled sheets for each family (the folder of the resource path) and returns their files.
std::vector<std::filesystem::path> WriteContactSheets(const std::vector<BakedSprite>& sprites,
                                                      const SheetOptions& options);
