/*
 * Gathers the save requests of a frame into a single commit, and guards damaged files against
 * being overwritten before they are copied. Save notes only which file is wanted; Flush later
 * renders the records as they stand by then, encodes them and commits them together. Loading runs
 * the other way, through Decode to the caller's reader, and a rejected file makes a copy owed.
 */
#include "core/save/archive_manager.h"

#include <algorithm>
#include <map>
#include <set>

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/time/frame.h"

namespace ArchiveManager {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Owed blocks every commit until a copy succeeds. UpToDate spares further copies until a commit
// changes the files.
enum class Copy { NotNeeded, Owed, UpToDate };

struct Archive {
    std::map<SaveFile, std::function<std::string()>> renderers;
    std::set<SaveFile> requested;
    bool flush_scheduled = false;
    bool failure_told = false;
    bool restored = false;
    Copy copy = Copy::NotNeeded;
};

Archive& archive() { return AppState<Archive>(); }

std::string Encode(SaveFile file, std::string text) {
    // The mark goes in front after scrambling, so Decode has to strip it before it unscrambles.
    return EnDecrypt(std::move(text), ScrambleKey(file)).insert(0, kByteOrderMark);
}

std::string Decode(SaveFile file, std::string bytes) {
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    return EnDecrypt(std::move(bytes), ScrambleKey(file));
}

bool MakeOwedCopy() {
    if (archive().copy != Copy::Owed) return true;
    const std::optional<Files::Path> folder = SaveFolder::CopyAside();
    if (!folder) return false;
    archive().copy = Copy::UpToDate;
    ViewManager::PopUpInfo(Language::Get("save_copied_title"), Format(Language::Get("save_copied"), folder->string()));
    return true;
}

void ReportFailedSave() {
    Log::Error("could not save the game in {}", Files::SaveDirectory().string());
    // Each failure is logged, but the player hears of it once until a save succeeds again.
    if (std::exchange(archive().failure_told, true)) return;
    ViewManager::PopUpInfo(Language::Get("save_failed_title"), Language::Get("save_failed"));
}

}  // namespace

void Bind(SaveFile file, std::function<std::string()> render) { archive().renderers[file] = std::move(render); }

bool LoadText(SaveFile file, const std::function<bool(std::string_view)>& read) {
    // Not for other files' sake: start-up must see every file before it overwrites any.
    if (archive().requested.contains(file)) Flush();
    if (!SaveFolder::Exists(file)) {
        Log::Info("file:{} not exist!", SaveFolder::PathOf(file).string());
        return false;
    }
    std::optional<std::string> bytes = SaveFolder::Read(file);
    // A file that exists but cannot be read counts as damaged too.
    if (bytes && read(Decode(file, std::move(*bytes)))) return true;

    Log::Warning("file:{} is damaged", SaveFolder::PathOf(file).string());
    KeepCopyOfSaves();
    return false;
}

void Save(SaveFile file) {
    Archive& state = archive();
    if (!state.renderers.contains(file) || (state.restored && file != SaveFile::Account)) return;
    state.requested.insert(file);
    if (std::exchange(state.flush_scheduled, true)) return;
    Frame::AtEnd([] {
        // Cleared even if the flush then fails, so the next Save can schedule another, which also
        // retries the requests still in the set.
        archive().flush_scheduled = false;
        Flush();
    });
}

bool Flush() {
    Archive& state = archive();
    if (state.requested.empty()) return true;

    std::vector<SaveFolder::Content> contents;
    for (const SaveFile file : state.requested) contents.push_back({file, Encode(file, state.renderers[file]())});
    // The order matters: the owed copy must hold the old files, so it comes before the commit that
    // replaces them.
    if (!MakeOwedCopy() || !SaveFolder::Commit(contents)) {
        ReportFailedSave();
        return false;
    }
    for (const SaveFolder::Content& content : contents) state.requested.erase(content.file);
    state.failure_told = false;
    state.copy = Copy::NotNeeded;
    return true;
}

void KeepCopyOfSaves() {
    // Several damaged files found in a row at start-up thus share one copy.
    if (archive().copy == Copy::UpToDate) return;
    archive().copy = Copy::Owed;
    MakeOwedCopy();
}

bool AnySaveExists() {
    return std::ranges::any_of(kSaveFiles,
                               [](SaveFile file) { return file != SaveFile::RedDots && SaveFolder::Exists(file); });
}

std::optional<std::string> ReadFileBytes(SaveFile file) {
    // Should the flush fail, the bytes are those of the last successful commit.
    Flush();
    return SaveFolder::Read(file);
}

bool Restore(const std::vector<SaveFolder::Content>& files) {
    // Flushing first puts the latest progress into the copy. Saving is cut off only once the
    // commit has succeeded, so after a failure the game goes on saving as before.
    if (!Flush() || !SaveFolder::CopyAside() || !SaveFolder::Commit(files)) return false;
    archive().restored = true;
    return true;
}

bool WasRestored() { return archive().restored; }

}  // namespace ArchiveManager
