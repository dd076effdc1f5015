#pragma once

#include <optional>
#include <string>

#include "engine/base/files.h"

/// What belongs to this installation rather than to the player's game. The README describes each entry of the file.
struct Settings {
    /// Where the privacy policy and the terms of use are published.
    std::string web_address;

    /// Not from the file: "--developer" shows the developer row of the settings windows.
    bool developer = false;
};

Settings& settings();

/// Reads lines of "name = value" into settings(). Blank lines and lines that start with "#" are skipped. Gives a
/// message for the player when the file cannot be read or holds anything else.
std::optional<std::string> LoadSettings(const Files::Path& file);
