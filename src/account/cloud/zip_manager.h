#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/files.h"

// The pack: one gzip stream of entries, with no header or trailer. An entry is a name and then its data, each after its
// length as a signed little-endian 32-bit number. The readers take any bytes and touch no file.
namespace ZipManager {

inline constexpr size_t kMostUnpackedBytes = 32 << 20;
inline constexpr size_t kMostEntries = 256;

struct Entry {
    std::string name;
    std::string data;

    bool operator==(const Entry&) const = default;
};

/// Entries without the compression.
std::string JoinEntries(const std::vector<Entry>& entries);
/// Nothing when a length runs past the end, a name is not a plain file name, or there are too many.
std::optional<std::vector<Entry>> SplitEntries(std::string_view bytes);

/// Nothing when the pack would be too large to read back.
std::optional<std::string> CompressMulti(const std::vector<Entry>& entries);
/// Nothing unless all of the pack is sound.
std::optional<std::vector<Entry>> DeCompressMulti(std::string_view pack);

/// Writes a gzip copy of the file beside it and gives its path; nothing when that fails.
std::optional<Files::Path> CompressSingle(const Files::Path& source);

}  // namespace ZipManager
