#include "core/save/save_folder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/base/clock.h"

namespace SaveFolder {
namespace {

Files::Path MarkerPath() { return Files::SaveDirectory() / "SaveCommit"; }

Files::Path StagedPath(SaveFile file) { return PathOf(file) += ".new"; }

bool Sync() { return Files::SyncDirectory(Files::SaveDirectory()); }

bool DropStagedFiles() {
    return std::ranges::all_of(
        kSaveFiles, [](SaveFile file) { return !Files::Exists(StagedPath(file)) || Files::Remove(StagedPath(file)); });
}

bool MoveStagedFilesIntoPlace() {
    const bool moved = std::ranges::all_of(kSaveFiles, [](SaveFile file) {
        return !Files::Exists(StagedPath(file)) || Files::Rename(StagedPath(file), PathOf(file));
    });
    // The marker must be gone for good before anything is staged again, or it would vouch for that too.
    return moved && Sync() && Files::Remove(MarkerPath()) && Sync();
}

// Finishes or drops an interrupted commit.
bool Settle() { return Files::Exists(MarkerPath()) ? MoveStagedFilesIntoPlace() : DropStagedFiles(); }

// Where the committed content lies, even on a disk that no longer lets a commit be finished.
Files::Path CommittedPath(SaveFile file) {
    const bool staged = !Settle() && Files::Exists(MarkerPath()) && Files::Exists(StagedPath(file));
    return staged ? StagedPath(file) : PathOf(file);
}

bool Stage(const Content& content) {
    const Files::Path path = StagedPath(content.file);
    return Files::Write(path, content.bytes) && Files::Read(path) == content.bytes;
}

Files::Path UnusedCopyFolder() {
    const CalendarTime now = Clock::Now().Calendar();
    const std::string name = fmt::format("backup-{:04}-{:02}-{:02}-{:02}{:02}{:02}", now.year, now.month, now.day,
                                         now.hour, now.minute, now.second);
    Files::Path folder = Files::SaveDirectory() / name;
    for (int n = 2; Files::Exists(folder); ++n) folder = Files::SaveDirectory() / fmt::format("{}-{}", name, n);
    return folder;
}

}  // namespace

Files::Path PathOf(SaveFile file) { return Files::SaveDirectory() / SaveFileName(file); }

bool Exists(SaveFile file) { return Files::Exists(CommittedPath(file)); }

std::optional<std::string> Read(SaveFile file) { return Files::Read(CommittedPath(file)); }

bool Commit(const std::vector<Content>& contents) {
    if (!Settle()) return false;

    bool staged = false;
    for (const Content& content : contents) {
        // Most saves change few records, and every file written is a wait for the disk.
        if (Files::Read(PathOf(content.file)) == content.bytes) continue;
        if (!Stage(content)) {
            DropStagedFiles();
            return false;
        }
        staged = true;
    }
    if (!staged) return true;

    // The marker speaks by existing, so even a write of it that reports failure may have committed.
    if (Sync()) Files::Write(MarkerPath(), "");
    const bool committed = Files::Exists(MarkerPath());
    Sync();
    Settle();
    return committed;
}

std::optional<Files::Path> CopyAside() {
    const Files::Path folder = UnusedCopyFolder();
    for (const SaveFile file : kSaveFiles) {
        const std::optional<std::string> bytes = Read(file);
        if (bytes && !Files::Write(folder / SaveFileName(file), *bytes)) return std::nullopt;
    }
    return folder;
}

}  // namespace SaveFolder
