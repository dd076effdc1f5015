/*
 * Turns the save files into one compressed pack and puts a downloaded pack back in their place.
 * Both directions go through the same table of files, so a name outside it is neither packed nor
 * restored. Packing gathers the bytes of the files under their names and compresses them together;
 * restoring decompresses, picks out the known names and hands them to the archive manager in a
 * single call. After either succeeds, a copy of the pack is written to the save directory.
 */
#include "account/cloud/save_pack.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "account/account_record.h"
#include "account/account_view.h"
#include "account/cloud/zip_manager.h"
#include "account/server/requests.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/save/archive_manager.h"
#include "core/time_text.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"

namespace ServerConnect {
namespace {

constexpr std::array kPackedFiles = {SaveFile::Achievements, SaveFile::Orvulan,  SaveFile::Player,
                                     SaveFile::Run,          SaveFile::Progress, SaveFile::Quests,
                                     SaveFile::Routines,     SaveFile::Shop,     SaveFile::Welfare};
constexpr size_t kMostPackCharacters = 1'000'000;

// A failed write is only logged, because the caller goes on with the pack it holds in memory.
void KeepPackFile(std::string_view pack) {
    if (!Files::Write(LocalZipFilePath(), pack)) Log::Warning("could not write {}", LocalZipFilePath().string());
}

// Other names are passed over, and of two entries with one name the later counts.
std::vector<SaveFolder::Content> SaveFilesIn(std::string_view pack) {
    // An unreadable pack becomes an empty list here, which the caller treats like a pack without
    // known files.
    auto entries = ZipManager::DeCompressMulti(pack).value_or(std::vector<ZipManager::Entry>{});
    // The search below stops at its first match, so reversing makes the later duplicate win.
    std::ranges::reverse(entries);
    std::vector<SaveFolder::Content> files;
    for (const SaveFile file : kPackedFiles) {
        const auto entry = std::ranges::find(entries, SaveFileName(file), &ZipManager::Entry::name);
        if (entry != entries.end()) files.push_back({file, std::move(entry->data)});
    }
    return files;
}

}  // namespace

Files::Path LocalZipFilePath() { return Files::SaveDirectory() / "SaveFileZip"; }

std::optional<std::string> PackSaves() {
    std::vector<ZipManager::Entry> entries;
    for (const SaveFile file : kPackedFiles) {
        Log::Info("{}", SaveFolder::PathOf(file).string());
        std::optional<std::string> bytes = ArchiveManager::ReadFileBytes(file);
        // A file that gives no bytes is left out; it does not fail the pack.
        if (bytes) entries.push_back({std::string(SaveFileName(file)), std::move(*bytes)});
    }
    std::optional<std::string> pack = ZipManager::CompressMulti(entries);
    if (pack) KeepPackFile(*pack);
    return pack;
}

bool FitsTheCloud(std::string_view pack) { return DecodeUtf8(pack).size() <= kMostPackCharacters; }

void DownloadSuccessCallback(std::string_view pack) {
    const std::vector<SaveFolder::Content> files = SaveFilesIn(pack);
    // The empty check comes first, so Restore is not called with nothing to restore.
    if (files.empty() || !ArchiveManager::Restore(files)) {
        Log::Warning("the backup could not be restored");
        Port<AccountView>().ShowLoadingPage(false);
        return ShowNotice("info_267");
    }
    KeepPackFile(pack);
    // Stamped only after the restore has succeeded, and before the refresh, which reads this time
    // from the record.
    data().lastDownloadTime = DateTimeText(Clock::Now());
    SaveData();
    Port<AccountView>().RefreshCloudUseTime();
    // A late reply's dialog would take the place of this one, and leave the player in a game that no longer saves.
    StopRequests();
    ViewManager::PopUpInfo(Language::Get("info_99"), Language::Get("info_100"), Host::Quit);
}

}  // namespace ServerConnect
