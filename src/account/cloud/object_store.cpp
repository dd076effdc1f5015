/*
 * Carries the pack to or from an object store in a chain of requests, each started by the reply to
 * the one before. GetOssToken fetches the keys, a second call to the account server names the
 * archive, and WithArchive joins the two into one OSSInfo and starts the transfer. The transfer
 * talks to the store directly with signed requests. A reply that lacks a needed field ends the
 * chain there.
 */
#include "account/cloud/object_store.h"

#include <optional>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "account/account_record.h"
#include "account/account_view.h"
#include "account/cloud/save_pack.h"
#include "account/server/requests.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/settings.h"
#include "core/time_text.h"
#include "engine/base/log.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace ServerConnect {
namespace {

constexpr char OSSTokenUrl[] = "/gameArchiveConfig/getToken";
constexpr char OSSUploadParamUrl[] = "/gameArchiveValue/push";
constexpr char UploadCallbackUrl[] = "/gameArchiveValue/pushCallback";
constexpr char OSSDownloadParamUrl[] = "/gameArchiveValue/pull";
constexpr char ExtraPushUrl[] = "/gameArchiveValue/pushExtra";

// An object's name may hold slashes, which stay as they are.
std::string ObjectUrl(const OSSInfo& info) {
    // An endpoint that names its own scheme keeps it, and a bare host gets https.
    const std::string address = Contains(info.endpoint, "://") ? info.endpoint : "https://" + info.endpoint;
    const std::string object = ReplaceAll(Http::Escape(info.archiveName), "%2F", "/");
    return Http::JoinUrl(address, Http::Escape(info.bucketName) + "/" + object);
}

Http::Request SignedRequest(const OSSInfo& info, std::string method, std::string body) {
    // The headers must be built before the request below, which moves the body away: the hash
    // needs its bytes, and the content type depends on whether it is empty.
    std::vector<std::string> headers = {"x-amz-security-token: " + info.SecurityToken,
                                        "x-amz-content-sha256: " + GetSha256(body)};
    if (!body.empty()) headers.emplace_back("Content-Type: application/octet-stream");
    return {.method = std::move(method),
            .url = ObjectUrl(info),
            .headers = std::move(headers),
            .body = std::move(body),
            .user = info.accessKeyId,
            .password = info.accessKeySecret,
            .signing = fmt::format("aws:amz:{}:s3", settings().object_store_region),
            .timeout_seconds = connection().timeout_seconds};
}

// Returns the text of the first element of that name, or an empty text if there is none. The 2
// stands for the tag's angle brackets: for a Code element at position 0 holding NoSuchKey, start
// is 0 + 4 + 2 = 6 and the next bracket is at 15, which leaves nine characters. Without a closing
// bracket the count is too large, and substr stops at the end.
std::string XmlElement(const std::string& xml, const std::string& name) {
    const size_t tag = xml.find("<" + name + ">");
    if (tag == xml.npos) return "";
    const size_t start = tag + name.size() + 2;
    return xml.substr(start, xml.find('<', start) - start);
}

// Only these four fields of the store's report: others repeat the keys and the signature.
void LogStoreFailure(const Http::Response& response) {
    const auto field = [&response](const char* name) { return XmlElement(response.body, name); };
    // Without a Code element the body is not a report from the store, as when no connection was
    // made, so the general failure text is logged.
    if (field("Code").empty()) return Log::Warning("object store: {}", FailureText(response));
    Log::Warning("object store: {}: {} (request {}, host {})", field("Code"), field("Message"), field("RequestId"),
                 field("HostId"));
}

void UploadSuccessCallback(const OSSInfo& info) {
    const std::string& app = settings().AppID;
    SendGet(ServerUrl(UploadCallbackUrl, {{"archiveId", info.archiveID}, {"userId", data().userID}, {"appId", app}}));
    ViewManager::PopUpMessage(Language::Get("info_98"));
    // Taken once, so that the local record and the account server get the same text.
    const std::string now = DateTimeText(Clock::Now());
    data().lastUploadTime = now;
    SaveData();
    Port<AccountView>().OpenAccountWindow();
    // This JSON text goes into the outer object as a plain string, so it is encoded twice and the
    // receiver must decode it twice.
    const std::string extra = EncodeJson({{"lastUploadTime", now}});
    SendPost(ServerUrl(ExtraPushUrl), EncodeJson({{"appId", app}, {"userId", data().userID}, {"extra", extra}}));
}

Sequence OSSUploadFile(OSSInfo info) {
    // The pack is read only now, after both replies have come, so a pack file changed in the
    // meantime is sent in its newer state.
    std::optional<std::string> pack = Files::Read(LocalZipFilePath());
    if (!pack) co_return Log::Warning("object store: there is no pack to upload");
    Http::Request request = SignedRequest(info, "PUT", std::move(*pack));
    Http::Response response;
    co_await Http::Send(std::move(request), &response);
    // The account server hears of the upload only after the store has accepted it, so a failed
    // transfer is never announced.
    if (!response.Succeeded()) co_return LogStoreFailure(response);
    Log::Info("object store: stored as {}", response.tag);
    UploadSuccessCallback(info);
}

Sequence OSSDownloadFile(OSSInfo info) {
    Http::Request request = SignedRequest(info, "GET", "");
    Http::Response response;
    co_await Http::Send(std::move(request), &response);
    if (!response.Succeeded()) co_return LogStoreFailure(response);
    DownloadSuccessCallback(response.body);
}

// Takes the object's name from the reply, and starts the transfer.
ReplyAction WithArchive(const OSSInfo& keys, Sequence (*transfer)(OSSInfo)) {
    // The keys are captured by value, because the reply arrives after the caller's OSSInfo is
    // gone.
    return WhenAccepted([keys, transfer](const Fields& reply) {
        const Fields archive = Nested(reply, "data");
        if (!HasAll(archive, {"archiveName", "archiveId"})) return;
        // A copy is needed because the captured keys are const inside the lambda.
        OSSInfo info = keys;
        info.archiveName = archive.at("archiveName");
        info.archiveID = archive.at("archiveId");
        connection().running.Start(transfer(std::move(info)));
    });
}

void GetUploadParameter(const OSSInfo& info) {
    const Pairs body = {{"appId", settings().AppID},
                        {"userId", data().userID},
                        {"platform", Platform},
                        {"version", "0"},
                        {"fileName", "SaveFile"}};
    SendPost(ServerUrl(OSSUploadParamUrl), EncodeJson(body), WithArchive(info, OSSUploadFile));
}

void GetDownloadParameter(const OSSInfo& info) {
    SendGet(ServerUrl(OSSDownloadParamUrl, {{"appId", settings().AppID}, {"userId", data().userID}}),
            WithArchive(info, OSSDownloadFile));
}

std::optional<OSSInfo> KeysIn(const Fields& reply) {
    // Checked before the calls of at() below, which need every one of these names to be present.
    if (!HasAll(reply, {"Endpoint", "AccessKeyId", "AccessKeySecret", "SecurityToken", "BucketName"}))
        return std::nullopt;
    // The archive's name and ID stay empty here; WithArchive fills them in from the second reply.
    OSSInfo info{.endpoint = reply.at("Endpoint"),
                 .accessKeyId = reply.at("AccessKeyId"),
                 .accessKeySecret = reply.at("AccessKeySecret"),
                 .SecurityToken = reply.at("SecurityToken"),
                 .bucketName = reply.at("BucketName")};
    // These two go into headers, where a line break would start another.
    if ((info.accessKeyId + info.SecurityToken).find_first_of("\r\n") != std::string::npos) return std::nullopt;
    return info;
}

}  // namespace

void GetOssToken(Transfer transfer) {
    // Both functions have the same signature, so the direction is settled here and the reply
    // handler carries a plain function pointer. The info it passes on lives only for that call,
    // which is enough because WithArchive copies it.
    const auto next = transfer == Transfer::Upload ? GetUploadParameter : GetDownloadParameter;
    SendGet(ServerUrl(OSSTokenUrl, {{"appId", settings().AppID}}), WhenAccepted([next](const Fields& reply) {
                if (const std::optional<OSSInfo> info = KeysIn(reply)) next(*info);
            }));
}

}  // namespace ServerConnect
