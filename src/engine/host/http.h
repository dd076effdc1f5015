#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/time/sequence.h"

/// HTTP and HTTPS, with certificates verified and without ever holding up a frame.
namespace Http {

struct Request {
    std::string method = "GET";
    std::string url;
    /// Each "Name: value".
    std::vector<std::string> headers;
    std::string body;
    /// Sent as basic authentication, unless `signing` is set.
    std::string user;
    std::string password;
    /// Signs the request as S3 does, with `user` and `password` as the keys: "aws:amz:REGION:s3".
    std::string signing;
    double timeout_seconds = 15;
    /// A longer reply is a failure.
    size_t most_reply_bytes = 32 << 20;
};

struct Response {
    /// 0 when no whole reply came.
    int status = 0;
    std::string body;
    /// The ETag header.
    std::string tag;
    /// Why no reply came.
    std::string error;

    bool Succeeded() const { return status >= 200 && status < 300; }
};

/// Ends when `*response` is filled in; stopping the sequence cancels the request.
///
///     Http::Response response;
///     co_await Http::Send(request, &response);
Sequence Send(Request request, Response* response);

/// Opens the network library on a thread of its own, which would otherwise hold up the frame of the first request.
/// Call it once the first frame is up; a request sent meanwhile waits for what is left.
void OpenAhead();

/// Whether a request is under way. The network takes real time, so a virtual clock must not race ahead meanwhile.
bool IsBusy();

/// Percent-encodes everything but letters, digits and "-._~".
std::string Escape(std::string_view text);
/// The two with exactly one slash between them.
std::string JoinUrl(std::string_view address, std::string_view path);

}  // namespace Http
