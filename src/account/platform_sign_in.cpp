/*
 * Signs in and out through the host platform, whose answer comes back as a named event that either
 * fills the account record or leaves it alone.
 */
#include "account/platform_sign_in.h"

#include <string>
#include <vector>

#include "account/account_record.h"
#include "account/server/requests.h"
#include "core/android_or_ios.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"

namespace ServerConnect {
namespace {

// The platform's answer reads "id_key". False, with the record untouched, for any other.
bool ThirdPartLogin(const std::string& answer) {
    const std::vector<std::string> pieces = Split(answer, "_");
    // Pieces after the second are ignored: "a_b_c" gives the id "a" and the key "b".
    if (pieces.size() < 2 || Trim(pieces[0]).empty()) return false;
    Data record = data();
    record.userName = record.userID = pieces[0];
    record.CloudKey = pieces[1];
    return AdoptRecord(record);
}

}  // namespace

void ThirdLogin(const Action& on_success, const Action& on_failure) {
    // Both listeners are in place before the call below, so an early answer is not missed. They
    // copy the actions because they run after this function has returned.
    Host::Listen("GooleLoginSuccess", [=](const std::string& answer) {
        if (ThirdPartLogin(answer)) return Run(on_success);
        Run(on_failure);
        ShowNotice("info_282");
    });
    Host::Listen("GooleLoginFail", [=](const std::string&) { Run(IsSignedIn() ? on_success : on_failure); });
    Host::Call("LoginInGoolePlay");
}

void GooleLoginOut() {
    AndroidOrIOS::Call("signOut");
    // Stopped before the record is cleared, so that no reply meant for the old account can act on
    // the empty one.
    StopRequests();
    AdoptRecord({});
}

}  // namespace ServerConnect
