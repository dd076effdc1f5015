#pragma once

#include <optional>

#include "engine/base/files.h"
#include "engine/base/geometry.h"

namespace CLI {
class App;
}

/// The command-line options that the game and the play driver share.
struct LaunchOptions {
    Files::Path saves;
    /// Empty for "settings.ini" in the save folder, which need not exist.
    Files::Path settings_file;
    std::optional<Vec2> size;
    bool developer = false;

    void AddTo(CLI::App& command);
};

/// The user's data directory for this game.
Files::Path DefaultSaveDirectory();
