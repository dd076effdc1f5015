// One run of the baker: from the art folders to sprites and contact sheets.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "contact_sheet.h"

struct BakeOptions {
    std::vector<std::filesystem::path> art{"assets/art"};
    std::filesystem::path icons = "tools/icons";
    std::filesystem::path cache;
    std::filesystem::path out;      // Empty to install nothing.
    SheetOptions sheets;            // With an empty folder to write none.
    std::vector<std::string> only;  // Beginnings of resource paths, or names of recipe files. Empty for all.
    unsigned jobs = 1;
};

// Bakes all that can be baked, tells of progress and of each fault in `log`, and returns whether there was no fault.
bool Bake(const BakeOptions& options, std::ostream& log);
