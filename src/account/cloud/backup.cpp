/*
 * Moves the packed saves to the cloud and back in coroutines that run on the shared connection. An
 * upload is packed and checked for size before its coroutine starts, while a download hands its
 * pack to DownloadSuccessCallback. The time of the latest upload is kept in the application's
 * state, where the cooldown reads it.
 */
#include "account/cloud/backup.h"

#include <optional>
#include <string>
#include <utility>

#include "account/account_record.h"
#include "account/account_view.h"
#include "account/cloud/cloud_client.h"
#include "account/cloud/save_pack.h"
#include "account/server/requests.h"
#include "core/time_text.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/unix_time.h"

namespace ServerConnect {
namespace {

constexpr int64_t kCooldownMilliseconds = int64_t{120} * 60 * 1000;

struct Uploads {
    int64_t latest = 0;
};

void ShowUploadTime(int64_t unix_milliseconds) {
    data().lastUploadTime = DateTimeText(Clock::LocalTimeAt(unix_milliseconds));
    Port<AccountView>().RefreshCloudUseTime();
}

void ReportFailure(const CloudClient::Outcome& outcome, const char* key) {
    Log::Warning("cloud: {}", outcome.error);
    Port<AccountView>().ShowLoadingPage(false);
    ShowNotice(key);
}

Sequence UploadRoutine(std::string pack) {
    const int64_t now = Clock::UnixMilliseconds();
    // Set before the transfer, so that a failed attempt starts the cooldown as well.
    LastUpLoadTime() = now;
    CloudClient::File file{std::move(pack), now};
    CloudClient::Outcome outcome;
    co_await CloudClient::Upload(data().userID, std::move(file), &outcome);
    if (!outcome.error.empty()) co_return ReportFailure(outcome, "info_265");

    Log::Info("Uploaded");
    ShowUploadTime(now);
    Port<AccountView>().ShowLoadingPage(false);
    ShowNotice("info_98");
    // ShowUploadTime has changed the record in memory only; this writes it to disk.
    SaveData();
}

Sequence DownloadRoutine() {
    CloudClient::Outcome outcome;
    co_await CloudClient::Download(data().userID, &outcome);
    if (!outcome.error.empty()) co_return ReportFailure(outcome, outcome.no_file ? "info_266" : "info_267");
    DownloadSuccessCallback(outcome.file.saveData);
}

Sequence GetUploadTime() {
    CloudClient::Outcome outcome;
    co_await CloudClient::Download(data().userID, &outcome);
    if (!outcome.error.empty()) co_return;
    LastUpLoadTime() = outcome.file.uploadtime;
    // A file whose time is 0 is shown with the present time, while LastUpLoadTime stays 0 and so
    // holds back no upload.
    ShowUploadTime(LastUpLoadTime() > 0 ? LastUpLoadTime() : Clock::UnixMilliseconds());
}

}  // namespace

int64_t& LastUpLoadTime() { return AppState<Uploads>().latest; }

// After an upload at 10:00 this is true up to the last millisecond before 12:00. The starting
// value of 0 lies decades back, so a first upload is not held up.
bool IsUploadTooSoon() { return Clock::UnixMilliseconds() - LastUpLoadTime() < kCooldownMilliseconds; }

void UploadSaveFile() {
    Port<AccountView>().ShowLoadingPage(true);
    std::optional<std::string> pack = PackSaves();
    if (!pack || !FitsTheCloud(*pack)) {
        StopRequests();
        return ShowNotice("info_264");
    }
    connection().running.Start(UploadRoutine(std::move(*pack)));
}

void DownloadSaveFile() {
    Port<AccountView>().ShowLoadingPage(true);
    connection().running.Start(DownloadRoutine());
}

void GetCloudLastUploadTime() { connection().running.Start(GetUploadTime()); }

}  // namespace ServerConnect
