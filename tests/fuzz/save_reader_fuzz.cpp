// Any bytes as a save file: the first byte picks the file, the rest is what lies on disk. The reader must turn down
// what is damaged without a fault, and a record that it accepts must be written back as text that reads again to
// the same record.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "account/account_record.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/red_dot_file.h"
#include "core/save/archive_manager.h"
#include "dungeon/run.h"
#include "economy/shop_stock.h"
#include "missions/quests.h"
#include "missions/tally.h"

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

template <class Record>
void ReadAndWriteBack(std::string_view text) {
    const std::optional<Record> record = ArchiveManager::ReadSaveStr<Record>(text);
    if (!record) return;
    const std::string written = ArchiveManager::GetSaveStr(*record);
    const std::optional<Record> again = ArchiveManager::ReadSaveStr<Record>(written);
    if (!again || ArchiveManager::GetSaveStr(*again) != written) std::abort();
}

// The red dots skip what they cannot read, so any text gives a file, which must read again as it was written.
void ReadAndWriteBackRedDots(std::string_view text) {
    const std::string written = RedDotManager::FileText(RedDotManager::ReadFileText(text));
    if (RedDotManager::FileText(RedDotManager::ReadFileText(written)) != written) std::abort();
}

void Read(SaveFile file, std::string_view text) {
    switch (file) {
        case SaveFile::Progress: return ReadAndWriteBack<GameManager::Data>(text);
        case SaveFile::Player: return ReadAndWriteBack<DataManager::Data>(text);
        case SaveFile::Run: return ReadAndWriteBack<DungeonManager::Data>(text);
        case SaveFile::Orvulan: return ReadAndWriteBack<OrvulanManager::Data>(text);
        case SaveFile::Achievements:
        case SaveFile::Routines: return ReadAndWriteBack<Tally>(text);
        case SaveFile::Shop: return ReadAndWriteBack<ShopManager::Data>(text);
        case SaveFile::Quests: return ReadAndWriteBack<QuestManager::Data>(text);
        case SaveFile::Welfare: return ReadAndWriteBack<Dictionary<std::vector<std::string>>>(text);
        case SaveFile::Offline: return ReadAndWriteBack<Dictionary<std::string>>(text);
        case SaveFile::Account: return ReadAndWriteBack<ServerConnect::Data>(text);
        case SaveFile::RedDots: return ReadAndWriteBackRedDots(text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const SaveFile file = kSaveFiles[data[0] % kSaveFiles.size()];
    std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    // As the game reads a file from disk, and as the text within, so that the fuzzer need not learn the scramble.
    Read(file, bytes);
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    Read(file, ArchiveManager::EnDecrypt(std::move(bytes), ScrambleKey(file)));
    return 0;
}
