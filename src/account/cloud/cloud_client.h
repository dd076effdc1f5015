#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/time/sequence.h"

// Keeps one file for each account: on a WebDAV server when the settings name one, else in a folder.
namespace CloudClient {

struct File {
    std::string saveData;    // the pack
    int64_t uploadtime = 0;  // Unix milliseconds
};

std::string Encode(const File& file);
/// Takes any bytes.
std::optional<File> Decode(std::string_view bytes);

struct Outcome {
    /// Empty after a success.
    std::string error;
    /// The error is that the account has no file.
    bool no_file = false;
    /// What a download brought.
    File file;
};

bool IsFolder();

/// Each ends, a frame later at the soonest, when `*outcome` is filled in.
Sequence Upload(std::string user_id, File file, Outcome* outcome);
Sequence Download(std::string user_id, Outcome* outcome);

}  // namespace CloudClient
