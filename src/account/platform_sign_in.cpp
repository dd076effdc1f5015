#include "account/platform_sign_in.h"

#include <string>
#include <vector>

#include "account/account_record.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"

namespace ServerConnect {
namespace {

// The platform's answer reads "id_key". False, with the record untouched, when it holds no id.
bool ThirdPartLogin(const std::string& answer) {
    const std::vector<std::string> pieces = Split(answer, "_");
    if (Trim(pieces[0]).empty()) return false;
    data().userName = data().userID = pieces[0];
    data().CloudKey = pieces.size() > 1 ? pieces[1] : "";
    SaveData();
    return true;
}

}  // namespace

void ThirdLogin(const Action& on_success, const Action& on_failure) {
    Host::Listen("GooleLoginSuccess", [=](const std::string& answer) {
        if (ThirdPartLogin(answer)) return Run(on_success);
        Run(on_failure);
        ViewManager::PopUpInfo(Language::Get("info_247"), Language::Get("info_282"));
    });
    Host::Listen("GooleLoginFail", [=](const std::string&) { Run(data().userID.empty() ? on_failure : on_success); });
    Host::Call("LoginInGoolePlay");
}

}  // namespace ServerConnect
