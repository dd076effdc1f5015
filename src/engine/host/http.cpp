/*
 * Carries out HTTP requests over several frames by polling libcurl from a coroutine. Send first
 * checks the network and the library, then keeps a Transfer in its own frame and polls it once per
 * frame until there is a response. The library is loaded at run time, so every call goes through
 * the pointers in Curl. Faults of the network or the library come back as text in the response's
 * error, while a status such as 404 is an ordinary response.
 */
#include "engine/host/http.h"

#include <cctype>
#include <optional>

#include <curl/curl.h>
#include <fmt/core.h>

#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/host/host.h"
#include "engine/host/shared_library.h"

namespace Http {
namespace {

// Loading it, with the forty libraries that it needs, would hold up the first frame, so it is opened on a thread of
// its own once that is up (OpenAhead), or else by the first request. Debian's libcurl4 holds it.
struct Curl {
    // Must stay the first member, as the functions below are looked up in it and members are set
    // up in order.
    SharedLibrary library{"libcurl.so.4"};
    LIBRARY_FUNCTION(library, curl_easy_init);
    LIBRARY_FUNCTION(library, curl_easy_setopt);
    LIBRARY_FUNCTION(library, curl_easy_getinfo);
    LIBRARY_FUNCTION(library, curl_easy_header);
    LIBRARY_FUNCTION(library, curl_easy_strerror);
    LIBRARY_FUNCTION(library, curl_easy_cleanup);
    LIBRARY_FUNCTION(library, curl_multi_init);
    LIBRARY_FUNCTION(library, curl_multi_add_handle);
    LIBRARY_FUNCTION(library, curl_multi_perform);
    LIBRARY_FUNCTION(library, curl_multi_info_read);
    LIBRARY_FUNCTION(library, curl_multi_strerror);
    LIBRARY_FUNCTION(library, curl_multi_remove_handle);
    LIBRARY_FUNCTION(library, curl_multi_cleanup);
    LIBRARY_FUNCTION(library, curl_slist_append);
    LIBRARY_FUNCTION(library, curl_slist_free_all);
};

LazyLibrary<Curl>& curl() {
    static LazyLibrary<Curl> library;
    return library;
}

const Curl& OpenCurl() { return curl().Get(); }

/// Each transfer holds a share of this, so the count of holders says whether any is under way.
struct Traffic {
    // What it points to is never read; only the count matters, and this copy makes it 1 at rest.
    std::shared_ptr<void> token = std::make_shared<char>();
};

class Transfer {
public:
    explicit Transfer(const Request& request) : most_bytes_(request.most_reply_bytes) {
        // Appending gives back the head of the list, which is new for the first header.
        for (const std::string& header : request.headers) headers_ = curl_.curl_slist_append(headers_, header.c_str());
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_CUSTOMREQUEST, request.method.c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
        // libcurl counts in milliseconds, so 2.5 seconds become 2500.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(ToInt(request.timeout_seconds * 1000)));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // cancelling must not wait for a name lookup
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (request.method != "GET") {
            // The size has to be set before the body: libcurl copies that many bytes, and without
            // it would stop at the first zero byte.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
            Set(CURLOPT_COPYPOSTFIELDS, request.body.data());
        }
        if (!request.user.empty()) {
            Set(CURLOPT_USERNAME, request.user.c_str());
            Set(CURLOPT_PASSWORD, request.password.c_str());
        }
        if (!request.signing.empty()) Set(CURLOPT_AWS_SIGV4, request.signing.c_str());
        curl_.curl_multi_add_handle(multi_, easy_);
    }
    // libcurl holds the address of this object for Receive, so it must stay where it was made.
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        // The order matters: the easy handle leaves the multi handle before either is freed, and
        // the headers go last because libcurl uses the list without copying it.
        curl_.curl_multi_remove_handle(multi_, easy_);
        curl_.curl_easy_cleanup(easy_);
        curl_.curl_multi_cleanup(multi_);
        curl_.curl_slist_free_all(headers_);
    }

    /// Does what can be done without waiting. Gives the response once there is one.
    std::optional<Response> Poll() {
        int count = 0;
        if (const CURLMcode code = curl_.curl_multi_perform(multi_, &count)) {
            return Response{.error = curl_.curl_multi_strerror(code)};
        }
        const CURLMsg* done = curl_.curl_multi_info_read(multi_, &count);
        // No message means that the transfer is still under way. There is just one transfer per
        // multi handle, so the first message is the one that counts.
        if (!done) return std::nullopt;
        if (done->data.result != CURLE_OK) return Response{.error = curl_.curl_easy_strerror(done->data.result)};
        long status = 0;
        curl_.curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &status);
        curl_header* tag = nullptr;
        // A reply without this header is no fault and gives an empty tag.
        const bool tagged = curl_.curl_easy_header(easy_, "ETag", 0, CURLH_HEADER, -1, &tag) == CURLHE_OK;
        return Response{static_cast<int>(status), std::move(body_), tagged ? tag->value : ""};
    }

private:
    // The value goes through a variadic call unconverted, so callers must pass the exact type the
    // option expects, such as 1L rather than 1.
    void Set(CURLoption option, auto value) { curl_.curl_easy_setopt(easy_, option, value); }

    static size_t Receive(char* bytes, size_t /*one*/, size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // Any result other than the count makes libcurl end the transfer, so a reply that is too
        // long becomes an error and is not cut short. With a limit of 1000 and 900 held, a piece
        // of 200 is refused.
        if (self.body_.size() + count > self.most_bytes_) return CURL_WRITEFUNC_ERROR;
        self.body_.append(bytes, count);
        return count;
    }

    std::shared_ptr<void> token_ = AppState<Traffic>().token;
    // Declared before the handles because their initialisers call through it.
    const Curl& curl_ = OpenCurl();
    CURL* easy_ = curl_.curl_easy_init();
    CURLM* multi_ = curl_.curl_multi_init();
    curl_slist* headers_ = nullptr;
    size_t most_bytes_;
    std::string body_;
};

}  // namespace

// The request is held by value for the whole transfer. `response` must stay valid until the
// sequence ends, as it is written only then.
Sequence Send(Request request, Response* response) {
    std::string fault = Host::IsNetworkReachable() ? OpenCurl().library.Fault() : "no network";
    if (!fault.empty()) {
        // A fault found at once still takes a frame, like any other answer.
        co_await NextFrame();
        *response = {.error = std::move(fault)};
        co_return;
    }
    // Lives in the coroutine's frame, so destroying that frame early cancels the transfer and
    // frees its handles.
    Transfer transfer(request);
    std::optional<Response> result;
    while (!result) {
        co_await NextFrame();
        result = transfer.Poll();
    }
    *response = std::move(*result);
}

void OpenAhead() { curl().OpenAhead(); }

// One holder is Traffic itself; each further one is a Transfer.
bool IsBusy() { return AppState<Traffic>().token.use_count() > 1; }

// Works byte by byte on UTF-8 and escapes slashes too, so it suits one part of a path or query,
// not a whole address: "a b/é" becomes "a%20b%2F%C3%A9".
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char letter : text) {
        // isalnum is undefined for negative values, which a plain char may have beyond ASCII.
        const auto byte = static_cast<unsigned char>(letter);
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || std::string_view("-._~").find(letter) != text.npos;
        escaped += plain ? std::string(1, letter) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

// Takes at most one slash from each side, so "a/" and "/b" give "a/b", and an empty path leaves
// "a/".
std::string JoinUrl(std::string_view address, std::string_view path) {
    if (address.ends_with('/')) address.remove_suffix(1);
    if (path.starts_with('/')) path.remove_prefix(1);
    return fmt::format("{}/{}", address, path);
}

}  // namespace Http
