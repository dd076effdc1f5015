/*
 * Reads and changes files, reporting failure by return value. One shared record holds the save
 * directory, whether to wait for the disk, and an optional gate that is asked before a change.
 * Write empties the file before filling it, so a caller that must not lose the old content writes
 * under another name, then calls Rename, then SyncDirectory on the folder.
 */
#include "engine/base/files.h"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <unistd.h>

namespace Files {
namespace {

struct Disk {
    Path save_directory;
    bool wait = true;
    std::function<bool(const Path&)> allow;
};

// Kept outside the application's scope: a restart finds the same disk.
Disk& disk() {
    static Disk instance;
    return instance;
}

bool Allowed(const Path& path) { return !disk().allow || disk().allow(path); }

bool WriteAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        // An interrupted call is repeated with the same bytes. A call may also take only part of
        // them, and the loop then goes on with the rest.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(written);
    }
    return true;
}

bool SyncAndClose(int file) {
    const bool synced = !disk().wait || fsync(file) == 0;
    // The close comes first in the condition so that the descriptor is released even when the sync
    // failed.
    return close(file) == 0 && synced;
}

}  // namespace

const Path& SaveDirectory() { return disk().save_directory; }

void SetSaveDirectory(Path directory) { disk().save_directory = std::move(directory); }

bool Exists(const Path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

std::optional<std::string> Read(const Path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // Fails if the file has become shorter since its size was taken. An empty file gives an empty
    // string, not nothing.
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

bool Write(const Path& path, std::string_view bytes) {
    const bool allowed = Allowed(path);
    std::error_code ignored;  // a folder that cannot be made shows in the open below
    std::filesystem::create_directories(path.parent_path(), ignored);
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // A refused write of 9 bytes still puts down 4, and the result is false through `allowed`.
    const bool written = WriteAll(file, allowed ? bytes : bytes.substr(0, bytes.size() / 2));
    // SyncAndClose stands first so that the file is closed even after a failed write.
    return SyncAndClose(file) && written && allowed;
}

bool Rename(const Path& from, const Path& to) { return Allowed(to) && rename(from.c_str(), to.c_str()) == 0; }

bool Remove(const Path& path) { return Allowed(path) && (unlink(path.c_str()) == 0 || errno == ENOENT); }

bool SyncDirectory(const Path& directory) {
    const int file = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return file >= 0 && SyncAndClose(file);
}

void SetWaitForDisk(bool wait) { disk().wait = wait; }

void SetGate(std::function<bool(const Path&)> allow) { disk().allow = std::move(allow); }

}  // namespace Files
