#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "support/loopback_server.h"

/// The account server, a WebDAV folder ("/dav") and an object store ("/bucket") on loopback. It checks signatures and
/// passwords with code of its own, and knows one user.
class AccountServer {
public:
    static constexpr char kCode[] = "2468";
    static constexpr char kUserId[] = "4&2/x";  // needs escaping in a query and in a path

    AccountServer();

    /// Points the game's settings at the account server, or at the WebDAV folder.
    void UseForAccounts() const;
    void UseForCloud() const;

    /// Gives this reply to every request from now on; with none, behaves again.
    void AnswerAllWith(std::optional<LoopbackServer::Reply> reply);
    /// Each request so far, as "METHOD target", and for a POST its body.
    std::vector<std::string> Requests() const;

private:
    LoopbackServer::Reply Serve(const LoopbackServer::Request& request);
    LoopbackServer::Reply ServeAccounts(const LoopbackServer::Request& request);
    LoopbackServer::Reply ServeFile(const LoopbackServer::Request& request);

    mutable std::mutex mutex_;
    std::optional<LoopbackServer::Reply> fixed_reply_;
    std::vector<std::string> requests_;
    std::map<std::string, std::string> files_;
    std::string extra_ = "null";
    LoopbackServer server_;  // last, so that it stops before the rest goes
};
