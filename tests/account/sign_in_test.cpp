#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "account/account_record.h"
#include "account/phone_sign_in.h"
#include "account/platform_sign_in.h"
#include "account/server/requests.h"
#include "core/language.h"
#include "core/settings.h"
#include "engine/base/log.h"
#include "engine/host/host.h"
#include "engine/time/frame.h"
#include "support/account_server.h"
#include "support/rules.h"
#include "support/sandbox.h"

namespace {

using namespace ServerConnect;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr char kPhone[] = "13800000000";

class SignIn : public testing::Test {
protected:
    SignIn() {
        StartNewGame();
        Told();
        server.UseForAccounts();
        AdoptRecord(earlier);
    }

    const Data earlier{.userName = "Old", .userID = "old", .CloudKey = "k", .lastDownloadTime = "then"};
    AccountServer server;
};

TEST_F(SignIn, RefusesBeforeSendingAnything) {
    Signup("123");
    Login("123456789012", "1");
    Login(kPhone, "");
    settings().account_server.clear();
    Signup(kPhone);
    FinishRequests();
    EXPECT_THAT(Told().toasts, ElementsAre(Language::Get("info_79"), Language::Get("info_79"), Language::Get("info_90"),
                                           Language::Get("account_no_server")));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(SignIn, ByPhoneReplacesTheRecordAndLogsNoSecret) {
    Signup("+1 3&000000");
    FinishRequests();
    Login(kPhone, "1");
    FinishRequests();
    EXPECT_EQ(data(), earlier);
    Login(kPhone, AccountServer::kCode);
    FinishRequests();

    EXPECT_THAT(Told().toasts, ElementsAre(Language::Get("info_80"), "Wrong code", Language::Get("info_91")));
    const std::vector<std::string> requests = server.Requests();
    ASSERT_EQ(requests.size(), 4);
    const std::string query = "phone=%2B1%203%26000000&type=login&appId=14&platform=0&timestamps=1893499200&sign=";
    EXPECT_THAT(requests[0], testing::StartsWith("GET /send/code?" + query));
    EXPECT_EQ(requests[2], R"(POST /auth/mobile {"appId":"14","code":"2468","phone":"13800000000","platform":"0"})");
    EXPECT_EQ(requests[3], "GET /gameArchiveValue/pullExtra?appId=14&userId=4%262%2Fx");
    for (const Log::Line& line : Log::Recent()) {
        EXPECT_THAT(line.text, Not(HasSubstr(requests[0].substr(requests[0].size() - 32))));
        EXPECT_THAT(line.text, Not(HasSubstr(AccountServer::kUserId)));
    }
    KillGame();
    StartRules();
    EXPECT_EQ(data(), (Data{.userName = "Ann", .userID = AccountServer::kUserId}));
}

TEST_F(SignIn, RubbishShowsTheDialogAndKeepsTheRecord) {
    const LoopbackServer::Reply replies[] = {
        {500, "{httpStatus:200,data:{userId:1,userName:A}}"},
        {200, ""},
        {200, "{httpStatus:200,data:{userId:1,userName:A}"},
        {200, "{httpStatus:500}"},
        {200, "{httpStatus:200,data:{userName:A}}"},
        {200, "{httpStatus:200,data:{userId:,userName:A}}"},
        {200, "{httpStatus:200,data:{userId:1,userName:A@E1:}}"},
    };
    for (const auto& reply : replies) {
        server.AnswerAllWith(reply);
        Login(kPhone, "1");
        FinishRequests();
        EXPECT_THAT(std::exchange(Told().infos, {}), ElementsAre(Language::Get("info_245"))) << reply.body;
        EXPECT_EQ(data(), earlier) << reply.body;
    }
    EXPECT_THAT(Told().toasts, IsEmpty());
}

TEST_F(SignIn, GivesUpOnAServerThatHangsOrIsDown) {
    connection().timeout_seconds = 0.05;
    {
        const SilentServer hanging;
        settings().account_server = hanging.Address();
        Login(kPhone, "1");
        FinishRequests();
    }
    Login(kPhone, "1");
    DoSendGet(ServerUrl("/quiet"), [](const std::string&) { ADD_FAILURE(); });
    FinishRequests();
    EXPECT_THAT(Told().infos, ElementsAre(Language::Get("info_245"), Language::Get("info_245")));
    EXPECT_EQ(data(), earlier);
}

TEST_F(SignIn, PlatformAnswerIsCheckedBeforeTheRecordChanges) {
    std::string outcomes;
    const auto sign_in = [&](const char* answer) {
        Host::behaviour().profile = answer;
        ThirdLogin([&] { outcomes += '+'; }, [&] { outcomes += '-'; });
        PassTime(0.1);
    };
    sign_in(" _K9");
    sign_in("P1");
    EXPECT_EQ(data(), earlier);
    EXPECT_THAT(Told().infos, ElementsAre(Language::Get("info_282"), Language::Get("info_282")));

    sign_in("P1_K9_more");
    EXPECT_EQ(data(), (Data{.userName = "P1", .userID = "P1", .CloudKey = "K9", .lastDownloadTime = "then"}));

    Host::behaviour().sign_in_works = false;
    sign_in("");
    GooleLoginOut();
    sign_in("");
    EXPECT_EQ(outcomes, "--++-");
}

TEST_F(SignIn, SignOutOutlastsLateRepliesAndAKill) {
    server.AnswerAllWith(LoopbackServer::Reply{200, "{httpStatus:200,data:{extra:{lastUploadTime:late}}}"});
    Frame::End();  // the signed-in record is on the disk
    PullExtraInfo();
    GooleLoginOut();
    FinishRequests();
    KillGame();
    StartRules();
    EXPECT_EQ(data(), Data{});
}

}  // namespace
