/*
 * Tests how the engine reaches what lies outside it: the host, shared libraries and HTTP servers.
 * Host calls and requests finish in later frames, so a test starts them, lets sandbox time pass
 * and then looks at the result. The HTTP tests talk to a loopback server whose handler makes up
 * the reply. Failures show as a fault text, a status of 0 or a logged line.
 */
#include "engine/host/host.h"

#include <cstring>
#include <future>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/host/http.h"
#include "engine/host/shared_library.h"
#include "support/loopback_server.h"
#include "support/sandbox.h"

namespace {

using Reply = LoopbackServer::Reply;
using testing::HasSubstr;

// The sequence writes through a pointer to the local response, so the request has to be finished
// before the return.
Http::Response Fetch(const Http::Request& request) {
    Http::Response response;
    AppSequences().Start(Http::Send(request, &response));
    FinishRequests();
    return response;
}

TEST(Host, AnswersInALaterFrameAsItsBehaviourSays) {
    std::string answers;
    Host::Listen("GetRewardAd", [&](const std::string& info) { answers += info + " "; });
    // This call comes before play_advert is replaced and succeeds; the one after it gets the
    // advert that reports false. Neither answers until PassTime.
    Host::Call("ShowVideo");
    Host::behaviour().play_advert = [](const auto& done) { done(false); };
    Host::Call("ShowVideo");
    EXPECT_EQ(answers, "");
    PassTime(0);
    EXPECT_EQ(answers, "success fail ");
}

TEST(SharedLibrary, GivesItsFunctionsOrSaysWhatIsMissing) {
    SharedLibrary c("libc.so.6");
    const auto length = c.Find<decltype(std::strlen)>("strlen");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length("four"), 4U);
    EXPECT_TRUE(c.IsUsable());
    // One failed lookup makes the whole library unusable, although strlen was found and called
    // before.
    EXPECT_EQ(c.Find<void()>("no_such_function"), nullptr);
    EXPECT_FALSE(c.IsUsable());
    EXPECT_EQ(c.Fault(), "libc.so.6 has no no_such_function");

    SharedLibrary missing("libno-such-library.so.1");
    EXPECT_FALSE(missing.IsUsable());
    EXPECT_EQ(missing.Find<void()>("anything"), nullptr);
    EXPECT_THAT(missing.Fault(), HasSubstr("libno-such-library.so.1"));
}

struct Strings {
    // Members are initialised in the order of declaration, so the library has to stand ahead of
    // the function looked up in it.
    SharedLibrary library{"libc.so.6"};
    LIBRARY_FUNCTION(library, strlen);
};

struct Missing {
    SharedLibrary library{"libno-such-library.so.1"};
};

TEST(LazyLibrary, OpensOnceAheadOrWhenAskedAndLogsItsFaultOnceOnTheAskingThread) {
    LazyLibrary<Strings> ahead;
    ahead.OpenAhead();
    ahead.OpenAhead();
    const Strings& strings = ahead.Get();
    EXPECT_EQ(strings.strlen("four"), 4U);
    EXPECT_EQ(&ahead.Get(), &strings);

    LazyLibrary<Missing> asked;
    EXPECT_FALSE(asked.Get().library.IsUsable());
    LazyLibrary<Missing> missing_ahead;
    missing_ahead.OpenAhead();
    missing_ahead.Get();
    missing_ahead.Get();
    const std::string fault = asked.Get().library.Fault();
    EXPECT_THAT(fault, HasSubstr("libno-such-library.so.1"));
    // Two objects were asked twice each and logged their fault once each, which makes two lines
    // and not four.
    EXPECT_EQ(TakeLoggedErrors(), fault + "\n" + fault + "\n");
}

TEST(Http, CarriesBinaryBodiesCredentialsAndEscapedValues) {
    const LoopbackServer server([](const LoopbackServer::Request& request) {
        return Reply{201, request.method + request.query.at("q") + request.headers.at("Authorization") + request.body};
    });
    // The length is given because a plain literal would end at the zero byte.
    const std::string body("a\0b", 3);
    const Http::Response response = Fetch({.method = "PUT",
                                           .url = server.Address() + "/?q=" + Http::Escape("&梦 /"),
                                           .body = body,
                                           .user = "cat",
                                           .password = "god"});
    EXPECT_EQ(response.status, 201);
    EXPECT_EQ(response.body, "PUT&梦 /Basic Y2F0OmdvZA==" + body);
}

TEST(Http, FailsOnLongRepliesOtherProtocolsAndNoNetwork) {
    const LoopbackServer server([](const auto&) { return Reply{200, "twelve bytes"}; });
    // The reply is 12 bytes long, one more than allowed.
    EXPECT_EQ(Fetch({.url = server.Address(), .most_reply_bytes = 11}).status, 0);
    EXPECT_NE(Fetch({.url = "file:///dev/null"}).error, "");
    Host::behaviour().network_reachable = false;
    EXPECT_EQ(Fetch({.url = server.Address()}).status, 0);
}

TEST(Http, AServerThatHangsTimesOutOrCanBeLeft) {
    std::promise<void> release;
    // Requests hang here until release is set. The future is shared because more than one handler
    // call may wait on it.
    const LoopbackServer server([released = release.get_future().share()](const auto&) {
        released.wait();
        return Reply{};
    });
    EXPECT_NE(Fetch({.url = server.Address(), .timeout_seconds = 0.05}).error, "");

    Http::Response response;
    const SequenceHandle request = AppSequences().Start(Http::Send({.url = server.Address()}, &response));
    PassTime(0);
    EXPECT_TRUE(Http::IsBusy());
    request.Stop();
    EXPECT_FALSE(Http::IsBusy());
    // Handlers that still wait have to return before the server goes out of scope.
    release.set_value();
}

}  // namespace
