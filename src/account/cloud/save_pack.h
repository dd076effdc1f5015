#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/files.h"

// The game as a pack. The idle chest, the account and the red dots belong to the device and stay out of it.
namespace ServerConnect {

/// Where the latest pack that was made or restored lies.
Files::Path LocalZipFilePath();

/// Packs the save files as they were last saved, and leaves a copy in the pack file. Nothing when they are too large.
std::optional<std::string> PackSaves();
/// Whether the cloud takes this pack: read as UTF-8 text, it may have a million characters.
bool FitsTheCloud(std::string_view pack);

/// Ends a download on either path. A sound pack replaces the saves, all or nothing, and the player is asked to quit;
/// until then only the account record is saved. Any other pack changes nothing.
void DownloadSuccessCallback(std::string_view pack);

}  // namespace ServerConnect
