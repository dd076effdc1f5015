#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "account/server/messages.h"
#include "engine/base/ref.h"
#include "engine/host/http.h"
#include "engine/time/sequence.h"

// Requests to the account server. URLs and replies hold signatures and keys, so neither is ever logged.
namespace ServerConnect {

inline constexpr char Platform[] = "0";

struct Connection {
    /// Every request and transfer of the account. They outlast screen loads.
    SequenceOwner running;
    /// How long a silent peer is waited for.
    double timeout_seconds = 20;
};

Connection& connection();
/// Ends every request and transfer without a word, and hides the loading page.
void StopRequests();

/// The path on the account server, with the query percent-encoded.
std::string ServerUrl(std::string_view path, const Pairs& query = {});

using ReplyAction = std::function<void(const std::string& text)>;

/// Behind the loading page. A failure shows a dialog in place of running the action.
void SendGet(const std::string& url, const ReplyAction& action = {});
void SendPost(const std::string& url, const std::string& json, const ReplyAction& action = {});
/// The same with nothing shown: a failure is only logged.
void DoSendGet(const std::string& url, const ReplyAction& on_success);
void DoSendPost(const std::string& url, const std::string& json, const ReplyAction& on_success);

/// Decodes a reply and hands it on if its status is 200. For another status it toasts the server's own message.
ReplyAction WhenAccepted(std::function<void(const Fields&)> handler, Action on_rubbish = {});

/// Why the request failed, fit for the log.
std::string FailureText(const Http::Response& response);
void ShowConnectionFailure();
/// A dialog with that text under the plain heading.
void ShowNotice(std::string_view key);

}  // namespace ServerConnect
