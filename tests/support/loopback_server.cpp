/*
 * Wraps an HTTP server that listens on a thread of its own. The constructor returns once the
 * server is running, so a caller can send requests at once. SilentServer uses it with a handler
 * that waits until the destructor lets it go.
 */
#include "support/loopback_server.h"

#include <thread>

#include <httplib.h>

#include "engine/host/http.h"
#include "support/sandbox.h"

struct LoopbackServer::Running {
    httplib::Server server;
    int port = 0;
    // Declared after the server, so it is joined before the server is destroyed.
    std::jthread thread;
};

LoopbackServer::LoopbackServer(std::function<Reply(const Request&)> handler) : running_(std::make_unique<Running>()) {
    // The handler is copied, because the routes outlive the constructor's argument.
    const auto serve = [handler](const httplib::Request& in, httplib::Response& out) {
        const Reply reply = handler({in.method,
                                     in.target,
                                     in.path,
                                     {in.params.begin(), in.params.end()},
                                     {in.headers.begin(), in.headers.end()},
                                     in.body});
        out.status = reply.status;
        out.set_content(reply.body, "application/octet-stream");
    };
    httplib::Server& server = running_->server;
    server.Get(".*", serve).Post(".*", serve).Put(".*", serve);
    // The system picks a free port, and binding before the thread starts makes the port known
    // here.
    running_->port = server.bind_to_any_port("127.0.0.1");
    running_->thread = std::jthread([&server] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
}

LoopbackServer::~LoopbackServer() { running_->server.stop(); }

std::string LoopbackServer::Address() const { return "http://127.0.0.1:" + std::to_string(running_->port); }

SilentServer::SilentServer()
    : server_([held = release_.get_future().share()](const LoopbackServer::Request&) {
          held.wait();
          return LoopbackServer::Reply{};
      }) {}

// Frees the waiting handlers first; otherwise the server's thread could not be joined.
SilentServer::~SilentServer() { release_.set_value(); }

void FinishRequests() {
    // At least one frame runs, even when nothing is under way.
    do {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        PassTime(0.001);
    } while (Http::IsBusy());
}
