#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/save_file.h"
#include "core/save/save_folder.h"
#include "core/save/save_text.h"

// Keeps the records in their files.
//
// A save is all or nothing: the records asked for during a frame are written together at its end, and a kill or a
// full disk at any moment leaves either all the old files or all the new ones.
namespace ArchiveManager {

// Ties a file to what renders its record; Save does nothing for a file that is not tied. Load does this for you.
void Bind(SaveFile file, std::function<std::string()> render);

// Hands the file's text to `read`, which answers whether it was sound. False when the file is missing or damaged;
// for a damaged one the save files are first copied aside and the player is told where.
bool LoadText(SaveFile file, const std::function<bool(std::string_view)>& read);

// Reads `record` from its file and ties the two together, so the record must live in application state. Answers
// false, with the record at its defaults, when there was nothing to read. A record that may be absent is a Ref.
template <class Record>
bool Load(SaveFile file, Record& record) {
    Bind(file, [&record] { return GetSaveStr(record); });
    std::optional<Record> loaded;
    const bool found = LoadText(file, [&loaded](std::string_view text) {
        loaded = ReadSaveStr<Record>(text);
        return loaded.has_value();
    });
    record = found ? std::move(*loaded) : Record{};
    return found;
}

// Asks for the file to be written at the end of this frame.
void Save(SaveFile file);
// Writes what has been asked for right now. False when that failed; it is then tried again with the next save.
bool Flush();

// Copies the save files into a dated folder beside them and tells the player where, unless nothing has been saved
// since the last copy. Call it before dropping a record. Should the copy fail, nothing is saved until it succeeds.
void KeepCopyOfSaves();
// False on the very first launch.
bool AnySaveExists();

// For the cloud backup: a file's bytes as on disk, after a Flush.
std::optional<std::string> ReadFileBytes(SaveFile file);

// Replaces the files, all or none, keeping a copy of the old ones. After a success the running game saves nothing
// but the account record, so that the restored game is what the next start finds.
bool Restore(const std::vector<SaveFolder::Content>& files);
bool WasRestored();

}  // namespace ArchiveManager
