#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/save/save_file.h"
#include "engine/base/files.h"

// The save files on disk, changed several at a time, all or nothing.
//
// New contents are first written and checked beside the old ones, as "NAME.new". Creating the marker file is the
// moment of commit: without it the staged files count for nothing, with it they are the truth. They are then renamed
// into place and the marker is removed. Whatever a kill leaves behind is finished or dropped on the next use.
namespace SaveFolder {

struct Content {
    SaveFile file;
    std::string bytes;
};

Files::Path PathOf(SaveFile file);
bool Exists(SaveFile file);
// The committed bytes; nothing when the file is missing or unreadable.
std::optional<std::string> Read(SaveFile file);

// False when nothing was changed.
bool Commit(const std::vector<Content>& contents);

// Copies every save file into a new dated folder beside them.
std::optional<Files::Path> CopyAside();

}  // namespace SaveFolder
