/*
 * Runs the ordinary backup and restore on the account named in the settings, and shows a number
 * from the saved player file. Both transfers first put that account into the live record and do
 * nothing when the settings name none.
 */
#include "account/windows/cloud_harness.h"

#include <string>

#include "account/account_record.h"
#include "account/cloud/backup.h"
#include "account/server/requests.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "core/settings.h"
#include "engine/base/format.h"
#include "engine/base/log.h"

namespace SaveFileTest {
namespace {

constexpr char ResetDownloadUrl[] = "/gameArchiveValue/resetZero?key=pullGameArchiveLimit:";

bool UseTestAccount() {
    if (settings().User_V0.empty()) {
        Log::Warning("the settings name no cloud_test_user");
        return false;
    }
    // Assigns the whole record at once, so the fields not named here fall back to their defaults.
    ServerConnect::data() = {.userID = settings().User_V0};
    return true;
}

}  // namespace

void UploadSaveFile() {
    if (UseTestAccount()) ServerConnect::UploadSaveFile();
}

void DownLoadSaveFile_V0() {
    if (!UseTestAccount()) return;
    // The id completes the key that ends the path, so it is added and escaped by hand. The
    // download starts from the reply, hence after the reset; if that request fails, there is no
    // download.
    ServerConnect::SendGet(ServerConnect::ServerUrl(ResetDownloadUrl) + Http::Escape(settings().User_V0),
                           [](const std::string&) { ServerConnect::DownloadSaveFile(); });
}

void ShowTestInfo(const Node& info) {
    ArchiveManager::LoadText(SaveFile::Player, [&info](std::string_view text) {
        const auto player = ArchiveManager::ReadSaveStr<DataManager::Data>(text);
        if (player) info.SetText(Format("max energy:{0}", player->maxEnergy));
        return player.has_value();
    });
}

}  // namespace SaveFileTest
