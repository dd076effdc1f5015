/*
 * Keeps the account's record in the application's state, and loads and saves it.
 */
#include "account/account_record.h"

#include "core/save/archive_manager.h"
#include "engine/base/state.h"

namespace ServerConnect {

Data& data() { return AppState<Data>(); }

void LoadData() { ArchiveManager::Load(SaveFile::Account, data()); }

void SaveData() { ArchiveManager::Save(SaveFile::Account); }

bool AdoptRecord(const Data& record) {
    // Encodes and decodes a copy first, so a mismatch leaves the live record untouched.
    if (ArchiveManager::ReadSaveStr<Data>(ArchiveManager::GetSaveStr(record)) != record) return false;
    data() = record;
    SaveData();
    return true;
}

}  // namespace ServerConnect
