#include "core/game_data.h"

#include <optional>

#include "core/save/archive_manager.h"
#include "engine/base/state.h"

namespace GameManager {

Data& data() { return AppState<Data>(); }

Flags& flags() { return AppState<Flags>(); }

bool LoadData() {
    std::optional<Data> loaded;
    ArchiveManager::LoadText(SaveFile::Progress, [&loaded](std::string_view text) {
        // An empty file would read as a game never begun, and be wiped without a word.
        if (!text.empty()) loaded = ArchiveManager::ReadSaveStr<Data>(text);
        return loaded.has_value();
    });
    ArchiveManager::Bind(SaveFile::Progress, [] { return ArchiveManager::GetSaveStr(data()); });
    data() = loaded.value_or(Data{});
    return loaded.has_value();
}

void SaveGame() {
    for (const SaveFile file : kSaveFiles) ArchiveManager::Save(file);
}

}  // namespace GameManager
