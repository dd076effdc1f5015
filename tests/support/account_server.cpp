/*
 * Plays three services behind one handler: the account calls, a WebDAV folder and an object store.
 * Serve notes each request, gives the fixed reply if there is one, and otherwise picks a service
 * by the path and checks the caller's credentials where that service needs them. The handler runs
 * on the server's thread while a test calls the public methods, so the mutex guards the notes, the
 * files and the fixed reply. ServeAccounts and ServeFile take no lock and count on Serve holding
 * it.
 */
#include "support/account_server.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "core/settings.h"
#include "engine/base/strings.h"

namespace {

using Request = LoopbackServer::Request;
using Reply = LoopbackServer::Reply;
using Bytes = std::vector<unsigned char>;

// The buffer has room for the longest digest and is then cut to the size reported: 16 bytes for
// MD5, 32 for SHA256.
Bytes Hash(const char* kind, std::string_view text) {
    Bytes digest(EVP_MAX_MD_SIZE);
    size_t size = 0;
    EVP_Q_digest(nullptr, kind, nullptr, text.data(), text.size(), digest.data(), &size);
    digest.resize(size);
    return digest;
}

Bytes Hmac(const Bytes& key, std::string_view text) {
    Bytes mac(32);
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
         text.size(), mac.data(), nullptr);
    return mac;
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

// The wanted name must be given in lower case, as only the request's side is lowered. A header
// that is absent reads as empty.
std::string Header(const Request& request, std::string_view lower_name) {
    for (const auto& [name, value] : request.headers) {
        if (std::ranges::equal(name, lower_name, {}, [](unsigned char c) { return std::tolower(c); })) return value;
    }
    return "";
}

// Takes a copy of the request, because looking up a missing parameter with [] adds it as an empty
// one.
bool IsCodeRequestSigned(Request request) {
    auto& query = request.query;
    // The signed text holds the decoded values, in alphabetical order of their names and with an
    // "&" at the end. Its secret has to match the one that UseForAccounts sets.
    const std::string text = fmt::format("appId=14&phone={}&platform=0&secret=test-secret&timestamps={}&type=login&",
                                         query["phone"], query["timestamps"]);
    return query["sign"] == fmt::format("{:02X}", fmt::join(Hash("MD5", text), ""));
}

bool IsCloudUser(const Request& request) {
    const std::string login = fmt::format("001_{0}:test-pass{0}", AccountServer::kUserId);
    // Base64 needs four characters for three bytes and a closing zero. This login of 24 bytes
    // takes 33, and the buffer has 48. The returned length leaves out the zero, so the resize
    // drops it.
    Bytes base64(login.size() * 2);
    base64.resize(EVP_EncodeBlock(base64.data(), reinterpret_cast<const unsigned char*>(login.data()),
                                  static_cast<int>(login.size())));
    return Header(request, "authorization") == "Basic " + std::string(base64.begin(), base64.end()) &&
           Header(request, "x-api-key") == "test-key";
}

// Signature version 4, over the headers that the request says it signed.
bool IsStoreRequestSigned(const Request& request) {
    const std::string authorization = Header(request, "authorization");
    // Without this check the split below might have no second part to read.
    if (!Contains(authorization, "Credential=store-id/") || !Contains(authorization, "SignedHeaders=")) return false;
    const std::string names = CutAt(Split(authorization, "SignedHeaders=")[1], ',').before;
    std::string headers;
    for (const std::string& name : Split(names, ";")) headers += name + ":" + Header(request, name) + "\n";
    const std::string payload = Hex(Hash("SHA256", request.body));
    // The empty piece stands where the query would go. The headers already end in a line break, so
    // joining leaves the blank line that the format wants before the names.
    const std::string canonical = Join({request.method, request.target, "", headers, names, payload}, "\n");

    const std::string time = Header(request, "x-amz-date");
    const std::string scope = time.substr(0, 8) + "/us-east-1/s3/aws4_request";
    const std::string_view secret = "AWS4store-secret";
    Bytes key(secret.begin(), secret.end());
    // Each HMAC is the key of the next: first the day, then the region, the service and the
    // closing word.
    for (const std::string& piece : Split(scope, "/")) key = Hmac(key, piece);
    const Bytes signature = Hmac(key, Join({"AWS4-HMAC-SHA256", time, scope, Hex(Hash("SHA256", canonical))}, "\n"));
    return authorization.ends_with("Signature=" + Hex(signature)) &&
           Header(request, "x-amz-content-sha256") == payload &&
           Header(request, "x-amz-security-token") == "store-token";
}

// The fields are pasted in as raw JSON after a comma, so they must not be empty.
Reply Accepted(const std::string& fields = R"("data":null)") {
    return {200, R"({"httpStatus":200,"msg":"ok",)" + fields + "}"};
}

// A refusal still travels as HTTP 200; the failure shows in the body's httpStatus alone.
Reply Refused(const std::string& why) { return {200, R"({"httpStatus":400,"msg":")" + why + "\"}"}; }

}  // namespace

// The server is built last, so the members that Serve uses exist before a request can arrive.
AccountServer::AccountServer() : server_([this](const Request& request) { return Serve(request); }) {}

void AccountServer::UseForAccounts() const {
    settings().account_server = server_.Address();
    settings().signing_secret = "test-secret";
}

void AccountServer::UseForCloud() const {
    settings().cloud_address = server_.Address() + "/dav/";
    settings().savePass = "test-pass";
    settings().apiKey = "test-key";
}

void AccountServer::AnswerAllWith(std::optional<Reply> reply) {
    const std::scoped_lock lock(mutex_);
    fixed_reply_ = std::move(reply);
}

std::vector<std::string> AccountServer::Requests() const {
    const std::scoped_lock lock(mutex_);
    return requests_;
}

Reply AccountServer::Serve(const Request& request) {
    const std::scoped_lock lock(mutex_);
    // Noted before any check, so refused requests are listed as well.
    requests_.push_back(request.method + " " + request.target + (request.method == "POST" ? " " + request.body : ""));
    if (fixed_reply_) return *fixed_reply_;
    if (request.path.starts_with("/dav/")) return IsCloudUser(request) ? ServeFile(request) : Reply{401, ""};
    if (request.path.starts_with("/bucket/"))
        return IsStoreRequestSigned(request) ? ServeFile(request) : Reply{403, ""};
    // The type must match exactly; even a charset after it leads to 415.
    if (request.method == "POST" && Header(request, "content-type") != "application/json") return {415, ""};
    return ServeAccounts(request);
}

Reply AccountServer::ServeAccounts(const Request& request) {
    const std::string& path = request.path;
    if (path == "/send/code") return IsCodeRequestSigned(request) ? Accepted() : Refused("Bad signature");
    if (path == "/auth/mobile") {
        // Looks for the exact text, so a blank after the colon would count as a wrong code.
        if (!Contains(request.body, fmt::format(R"("code":"{}")", kCode))) return Refused("Wrong code");
        return Accepted(fmt::format(R"("data":{{"userId":"{}","userName":"Ann"}})", kUserId));
    }
    if (path == "/gameArchiveConfig/getToken") {
        // These fields stand beside "data", not in it. The bucket's name and the endpoint lead the
        // client back to this server's "/bucket/" paths.
        return Accepted(R"("AccessKeyId":"store-id","AccessKeySecret":"store-secret","SecurityToken":"store-token",)"
                        R"("BucketName":"bucket","Endpoint":")" +
                        server_.Address() + '"');
    }
    if (path.ends_with("/push") || path.ends_with("/pull")) {
        // The blank and the "&" make the client escape both values.
        return Accepted(R"("data":{"archiveName":"saves/a b","archiveId":"7&8"})");
    }
    if (path.ends_with("/pullExtra")) return Accepted(R"("data":{"extra":)" + extra_ + "}");
    if (path.ends_with("/pushExtra")) {
        // Keeps all that follows "extra": and drops the closing brace, so this must be the last
        // field. {"id":1,"extra":[2]} leaves [2], which pullExtra hands back as it is.
        extra_ = Split(request.body, R"("extra":)").back();
        extra_.pop_back();
    }
    // Paths that match none of the above are accepted too.
    return Accepted();
}

Reply AccountServer::ServeFile(const Request& request) {
    if (request.method == "PUT") {
        // Keyed by the target as sent, so the folder and the store share one map and differ by
        // their prefixes.
        files_[request.target] = request.body;
        return {201, ""};
    }
    if (files_.contains(request.target)) return {200, files_[request.target]};
    return {404,
            "<Error><Code>NoSuchKey</Code><Message>Gone</Message><RequestId>R1</RequestId><HostId>H1</HostId></Error>"};
}
