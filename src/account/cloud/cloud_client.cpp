/*
 * Stores and fetches one file for each account, in a folder when cloud_address is empty and over
 * HTTP otherwise. Both ways share FileName, Encode and Decode, so they keep the same bytes under
 * the same name. Upload and Download report through the outcome pointer alone, so what it points
 * to must live until they end.
 */
#include "account/cloud/cloud_client.h"

#include <algorithm>
#include <utility>

#include "account/cloud/zip_manager.h"
#include "account/server/requests.h"
#include "core/settings.h"
#include "engine/base/files.h"
#include "engine/base/numbers.h"
#include "engine/host/http.h"

namespace CloudClient {
namespace {

constexpr int kNotFound = 404;
constexpr int64_t kLatestTime = 253'402'214'399'999;  // a day short of the calendar's end, for any time zone

std::string UserName(const std::string& user_id) { return settings().gameID + "_" + user_id; }

// Escaping turns a slash in the ID into %2F, so the result stays a single name and cannot lead
// into another folder.
std::string FileName(const std::string& user_id) { return Http::Escape(UserName(user_id)) + ".save"; }

Files::Path PathInFolder(const std::string& user_id) {
    return Files::SaveDirectory() / settings().cloud_folder / FileName(user_id);
}

Http::Request RequestFor(const std::string& user_id) {
    Http::Request request{.url = Http::JoinUrl(settings().cloud_address, FileName(user_id)),
                          .user = UserName(user_id),
                          .password = settings().savePass + user_id,
                          .timeout_seconds = ServerConnect::connection().timeout_seconds};
    if (!settings().apiKey.empty()) request.headers.push_back("X-Api-Key: " + settings().apiKey);
    return request;
}

Outcome Decoded(std::string_view bytes) {
    std::optional<File> file = Decode(bytes);
    if (!file) return {.error = "the cloud file is damaged"};
    return {.file = std::move(*file)};
}

// Through a second file, so that a failure leaves the earlier backup whole.
Outcome WriteToFolder(const Files::Path& path, std::string_view bytes) {
    const Files::Path staged = path.string() + ".new";
    // Each step runs only if the one before succeeded, so a half-written file is never renamed
    // into place. Syncing the directory makes the rename itself last through a power cut.
    if (Files::Write(staged, bytes) && Files::Rename(staged, path) && Files::SyncDirectory(path.parent_path()))
        return {};
    Files::Remove(staged);
    return {.error = "the cloud folder cannot be written"};
}

Outcome ReadFromFolder(const Files::Path& path) {
    if (const std::optional<std::string> bytes = Files::Read(path)) return Decoded(*bytes);
    // Existence is asked only after reading has failed. A file that is there but cannot be read
    // leaves no_file false, which keeps it apart from an account without a backup.
    return {.error = "the cloud file cannot be read", .no_file = !Files::Exists(path)};
}

}  // namespace

std::string Encode(const File& file) {
    return ZipManager::JoinEntries({{"uploadtime", std::to_string(file.uploadtime)}, {"saveData", file.saveData}});
}

std::optional<File> Decode(std::string_view bytes) {
    std::optional<std::string> pack;
    std::optional<int64_t> time;
    // Bytes that cannot be split become an empty list, which leaves both values unset and ends in
    // nullopt. Entries with other names are skipped, and of two with the same name the later one
    // counts.
    for (ZipManager::Entry& entry : ZipManager::SplitEntries(bytes).value_or(std::vector<ZipManager::Entry>{})) {
        if (entry.name == "uploadtime") time = ParseInt64(entry.data);
        if (entry.name == "saveData") pack = std::move(entry.data);
    }
    if (!pack || !time) return std::nullopt;
    // The time comes from outside, so it is forced into the range that can be shown as a date: -5
    // becomes 0.
    return File{std::move(*pack), std::clamp<int64_t>(*time, 0, kLatestTime)};
}

bool IsFolder() { return settings().cloud_address.empty(); }

// The ID and the file are taken by value because a coroutine keeps its parameters across a wait,
// while a reference could outlive the caller's string.
Sequence Upload(std::string user_id, File file, Outcome* outcome) {
    if (IsFolder()) {
        co_await NextFrame();
        *outcome = WriteToFolder(PathInFolder(user_id), Encode(file));
        co_return;
    }
    Http::Request request = RequestFor(user_id);
    request.method = "PUT";
    request.headers.emplace_back("Content-Type: application/octet-stream");
    request.body = Encode(file);
    Http::Response response;
    co_await Http::Send(std::move(request), &response);
    *outcome = {.error = response.Succeeded() ? "" : ServerConnect::FailureText(response)};
}

Sequence Download(std::string user_id, Outcome* outcome) {
    if (IsFolder()) {
        co_await NextFrame();
        *outcome = ReadFromFolder(PathInFolder(user_id));
        co_return;
    }
    Http::Response response;
    co_await Http::Send(RequestFor(user_id), &response);
    // A reply that succeeds can still end in an error, when Decoded finds the body damaged. Of the
    // failures only 404 sets no_file; a 401 or a 500 sets the error alone.
    if (response.Succeeded()) {
        *outcome = Decoded(response.body);
    } else {
        *outcome = {.error = ServerConnect::FailureText(response), .no_file = response.status == kNotFound};
    }
}

}  // namespace CloudClient
