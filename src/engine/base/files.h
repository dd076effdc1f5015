#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Every file that the program reads or writes goes through here. Nothing throws: a change that fails gives false.
namespace Files {

using Path = std::filesystem::path;

/// Where the player's files live.
const Path& SaveDirectory();
void SetSaveDirectory(Path directory);

bool Exists(const Path& path);
/// Nothing when the file is missing or unreadable.
std::optional<std::string> Read(const Path& path);

/// Replaces the file in place, making its folder if need be. True once the bytes are on the disk.
bool Write(const Path& path, std::string_view bytes);
/// Replaces `to` in one step.
bool Rename(const Path& from, const Path& to);
/// True when the file is gone, whether or not it was there.
bool Remove(const Path& path);
/// True once the renames and removals made in the folder are on the disk.
bool SyncDirectory(const Path& directory);

/// For tests: whether Write and SyncDirectory wait for the disk. They do unless told otherwise.
void SetWaitForDisk(bool wait);
/// For tests: asked before every Write, Rename and Remove. A refused change fails, and a refused Write leaves half of
/// its bytes behind, as a full disk or a kill would.
void SetGate(std::function<bool(const Path&)> allow);

}  // namespace Files
