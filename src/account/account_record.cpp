#include "account/account_record.h"

#include "core/save/archive_manager.h"
#include "engine/base/state.h"

namespace ServerConnect {

Data& data() { return AppState<Data>(); }

void LoadData() { ArchiveManager::Load(SaveFile::Account, data()); }

void SaveData() { ArchiveManager::Save(SaveFile::Account); }

}  // namespace ServerConnect
