/*
 * Runs the account's HTTP requests as coroutines and sorts out their replies. Each of the four
 * senders builds a request and starts the same exchange, which either shows a loading page and
 * failure dialogs or stays silent. The exchange judges only the HTTP status; a handler wrapped by
 * WhenAccepted then judges the status written inside the body. All running exchanges belong to one
 * shared owner, so a single call can end them together.
 */
#include "account/server/requests.h"

#include <utility>

#include <fmt/core.h>

#include "account/account_view.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/base/state.h"

namespace ServerConnect {
namespace {

constexpr size_t kMostReplyBytes = 64 << 10;
constexpr int kFirstErrorStatus = 400;

enum class Manner { Shown, Quiet };

// The parameters are taken by value because they have to live in the coroutine across the wait,
// when the caller's own objects may be gone.
Sequence Exchange(Http::Request request, Manner manner, ReplyAction action) {
    const bool shown = manner == Manner::Shown;
    request.timeout_seconds = connection().timeout_seconds;
    request.most_reply_bytes = kMostReplyBytes;

    Http::Response response;
    if (shown) Port<AccountView>().ShowLoadingPage(true);
    co_await Http::Send(std::move(request), &response);
    // Hidden before the outcome is handled, so a dialog or an action that follows does not run
    // behind the loading page.
    if (shown) Port<AccountView>().ShowLoadingPage(false);

    // Status 0 stands for a request that got no HTTP answer. Any status from 1 to 399 goes to the
    // action, so 302 counts as a success here.
    if (response.status == 0 || response.status >= kFirstErrorStatus) {
        Log::Warning("SendPost:{}", FailureText(response));
        if (shown) ShowConnectionFailure();
    } else if (action) {
        action(response.body);
    }
}

Http::Request Post(const std::string& url, const std::string& json) {
    return {.method = "POST", .url = url, .headers = {"Content-Type: application/json"}, .body = json};
}

void Send(Http::Request request, Manner manner, const ReplyAction& action) {
    connection().running.Start(Exchange(std::move(request), manner, action));
}

}  // namespace

Connection& connection() { return AppState<Connection>(); }

void StopRequests() {
    connection().running.StopAll();
    // A stopped exchange does not reach its own line that hides the page, so it is done here.
    Port<AccountView>().ShowLoadingPage(false);
}

std::string ServerUrl(std::string_view path, const Pairs& query) {
    std::string url = Http::JoinUrl(settings().account_server, path);
    char separator = '?';
    for (const auto& [key, value] : query) {
        // The exchange gives '?' the first time and '&' from then on: x=1 and y=2 become
        // "?x=1&y=2". Only values are escaped, so keys must be fit for a URL as they are. An empty
        // query adds nothing, not even the question mark.
        url += fmt::format("{}{}={}", std::exchange(separator, '&'), key, Http::Escape(value));
    }
    return url;
}

void SendGet(const std::string& url, const ReplyAction& action) { Send({.url = url}, Manner::Shown, action); }

void SendPost(const std::string& url, const std::string& json, const ReplyAction& action) {
    Send(Post(url, json), Manner::Shown, action);
}

void DoSendGet(const std::string& url, const ReplyAction& on_success) { Send({.url = url}, Manner::Quiet, on_success); }

void DoSendPost(const std::string& url, const std::string& json, const ReplyAction& on_success) {
    Send(Post(url, json), Manner::Quiet, on_success);
}

ReplyAction WhenAccepted(std::function<void(const Fields&)> handler, Action on_rubbish) {
    return [handler = std::move(handler), on_rubbish = std::move(on_rubbish)](const std::string& text) {
        // Text that cannot be decoded becomes an empty reply, which fails both tests below and
        // ends in on_rubbish.
        const Fields reply = DecodeJson(text).value_or(Fields{});
        // This status is a field of the body, compared as text because the decoder yields nothing
        // else.
        if (reply.contains("httpStatus") && reply.at("httpStatus") == "200") return handler(reply);
        if (HasAll(reply, {"httpStatus", "msg"})) return ViewManager::PopUpMessage(reply.at("msg"));
        Log::Warning("the account server's reply makes no sense");
        Run(on_rubbish);
    };
}

std::string FailureText(const Http::Response& response) {
    // With no HTTP status to report, the transport's own error text is used.
    return response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status);
}

void ShowConnectionFailure() { ViewManager::PopUpInfo(Language::Get("info_101"), Language::Get("info_245")); }

void ShowNotice(std::string_view key) { ViewManager::PopUpInfo(Language::Get("info_247"), Language::Get(key)); }

}  // namespace ServerConnect
