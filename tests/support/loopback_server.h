#pragma once

#include <functional>
#include <future>
#include <map>
#include <memory>
#include <string>

/// A real HTTP server on this machine for as long as it lives. The handler runs on another thread.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        /// The path and query as they were sent.
        std::string target;
        std::string path;
        /// Decoded.
        std::map<std::string, std::string> query;
        std::map<std::string, std::string> headers;
        std::string body;
    };

    struct Reply {
        int status = 200;
        std::string body;
    };

    explicit LoopbackServer(std::function<Reply(const Request&)> handler);
    ~LoopbackServer();

    /// "http://127.0.0.1:PORT"
    std::string Address() const;

private:
    struct Running;
    std::unique_ptr<Running> running_;
};

/// A server that takes every request and answers none, until it goes.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();

    std::string Address() const { return server_.Address(); }

private:
    std::promise<void> release_;
    LoopbackServer server_;  // last, so that it stops after the held requests are let go
};

/// Runs frames until no request is under way.
void FinishRequests();
