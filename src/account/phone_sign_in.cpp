/*
 * Signs the player in by phone in two steps: one request has a code texted, the next trades phone
 * and code for an account. An accepted login replaces the account record, reopens the account
 * window and then asks for the last upload time, whose reply updates the record and the window
 * once more. Numbers that cannot work are turned away with a toast before anything is sent. The
 * replies arrive later, so the handlers work on the record as it stands at that moment.
 */
#include "account/phone_sign_in.h"

#include "account/account_record.h"
#include "account/account_view.h"
#include "account/server/messages.h"
#include "account/server/requests.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/settings.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"

namespace ServerConnect {
namespace {

constexpr char SendCodeUrl[] = "/send/code";
constexpr char PhoneLoginUrl[] = "/auth/mobile";
constexpr char ExtraPullUrl[] = "/gameArchiveValue/pullExtra";
constexpr size_t kPhoneLength = 11;

void Toast(const char* key) { ViewManager::PopUpMessage(Language::Get(key)); }

// The key of the toast that turns this number away, or null.
const char* PhoneRefusal(const std::string& phone) {
    if (!IsPhoneSignInSetUp()) return "account_no_server";
    // Only the length is checked, in characters and not in bytes; whether they are digits is not.
    return DecodeUtf8(phone).size() == kPhoneLength ? nullptr : "info_79";
}

void OnLogin(const Fields& reply) {
    const Fields user = Nested(reply, "data");
    // HasAll has to come first, because at() throws on a key that is missing.
    const bool whole = HasAll(user, {"userId", "userName"}) && !Trim(user.at("userId")).empty();
    // The new record names only these two fields, so the times and key of an earlier account are
    // not carried into it.
    if (!whole || !AdoptRecord({.userName = user.at("userName"), .userID = user.at("userId")})) {
        return ShowConnectionFailure();
    }
    Toast("info_91");
    Port<AccountView>().OpenAccountWindow();
    // Has to follow AdoptRecord, since the request takes the user id from the live record.
    PullExtraInfo();
}

void OnExtraInfo(const Fields& reply) {
    const Fields extra = Nested(Nested(reply, "data"), "extra");
    if (!extra.contains("lastUploadTime")) return;
    // The time is set on a copy, so the live record is not touched before AdoptRecord decides.
    Data record = data();
    record.lastUploadTime = extra.at("lastUploadTime");
    if (AdoptRecord(record)) Port<AccountView>().OpenAccountWindow();
}

}  // namespace

bool IsPhoneSignInSetUp() { return !settings().account_server.empty(); }

void Signup(const std::string& phone) {
    if (const char* refusal = PhoneRefusal(phone)) return Toast(refusal);
    Pairs query = {{"phone", phone},
                   {"type", "login"},
                   {"appId", settings().AppID},
                   {"platform", Platform},
                   {"timestamps", std::to_string(GetTimestamps())}};
    // The signature covers the pairs above it as plain text, so it is computed before it joins
    // them and before ServerUrl percent-encodes the values.
    query.Append("sign", GetSign(query, settings().signing_secret));
    SendGet(ServerUrl(SendCodeUrl, query),
            WhenAccepted([](const Fields&) { Toast("info_80"); }, ShowConnectionFailure));
}

void Login(const std::string& phone, const std::string& code) {
    if (const char* refusal = PhoneRefusal(phone)) return Toast(refusal);
    if (code.empty()) return Toast("info_90");
    const Pairs body = {{"appId", settings().AppID}, {"code", code}, {"phone", phone}, {"platform", Platform}};
    SendPost(ServerUrl(PhoneLoginUrl), EncodeJson(body), WhenAccepted(OnLogin, ShowConnectionFailure));
}

void PullExtraInfo() {
    // No fallback is given, so a senseless reply is only logged; a failed connection still shows
    // its dialog.
    SendGet(ServerUrl(ExtraPullUrl, {{"appId", settings().AppID}, {"userId", data().userID}}),
            WhenAccepted(OnExtraInfo));
}

}  // namespace ServerConnect
