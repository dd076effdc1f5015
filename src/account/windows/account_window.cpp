/*
 * Drives the account window on the home screen: the sign-in choices, the phone form, and the
 * account's details with its backup buttons. Opening the window redraws it from the account
 * record, so any change of the record is shown by opening it again. Buttons call the sign-in and
 * backup functions, whose results return through the AccountView that is plugged in at the end.
 * That view does nothing when the window is not on the stage, which lets replies arrive on any
 * screen.
 */
#include "account/windows/account_window.h"

#include <memory>
#include <string>

#include "account/account_record.h"
#include "account/account_view.h"
#include "account/cloud/backup.h"
#include "account/cloud/cloud_client.h"
#include "account/phone_sign_in.h"
#include "account/platform_sign_in.h"
#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "engine/scene/stage.h"
#include "engine/widgets/input_field.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

void Fill(const Node& text, const char* key, const std::string& value) {
    text.SetText(Format(Language::Get(key), value));
}

// A backup or restore that never happened reads "not yet" rather than ending the line after its colon.
void FillTime(const Node& text, const char* key, const std::string& time) {
    Fill(text, key, time.empty() ? Language::Get("account_no_time") : time);
}

void OpenPhoneLogin(const Node& panel) {
    PopOpen(panel);
    const bool set_up = ServerConnect::IsPhoneSignInSetUp();
    // Exactly one of the two texts is active. The buttons are wired in either case, since Signup
    // and Login check the setup themselves.
    panel.Find("hint").SetActive(set_up);
    panel.Find("unavailable").SetActive(!set_up);
    // Reads a field when a button is clicked, not when the form opens. The node is captured by
    // value because the click handlers outlive this call.
    const auto typed = [panel](const char* field) { return panel.Find(field).Get<InputField>().Value(); };
    panel.Find("sandCode").OnClick([typed] { ServerConnect::Signup(typed("phoneNum")); });
    panel.Find("confirm").OnClick([typed] { ServerConnect::Login(typed("phoneNum"), typed("code")); });
}

void ShowLoginPanel(const Node& window) {
    const Node panel = window.Find("LoginPanel").Show();
    panel.Find("phone").OnClick([window] { OpenPhoneLogin(window.Find("PhoneLogin")); });
    // Goes through the port and not straight to the function, because the answer may come when the
    // home screen is gone. No failure action is passed.
    panel.Find("apple").OnClick([] { ServerConnect::ThirdLogin([] { Port<AccountView>().OpenAccountWindow(); }); });
}

void AskAboutDeletion() {
    ViewManager::PopUpYesOrNo(Language::Get("requestDelete_ask"),
                              [] { ViewManager::PopUpMessage(Language::Get("requestDelete_respon")); });
}

void SignOut() {
    // The record is cleared before the window opens again, because the window chooses its panel
    // from the record.
    ServerConnect::GooleLoginOut();
    OpenAccountWindow();
}

void Upload() {
    // The wait between uploads is checked at the button, so a caller that goes straight to
    // UploadSaveFile does not pass this test.
    if (ServerConnect::IsUploadTooSoon()) return ViewManager::PopUpMessage(Language::Get("upload_toofast"));
    ServerConnect::UploadSaveFile();
}

void ShowAccountInfo(const Node& panel) {
    ServerConnect::GetCloudLastUploadTime();
    panel.Show();
    Fill(panel.Find("name"), "info_227", ServerConnect::data().userName);
    Fill(panel.Find("userID"), "info_228", ServerConnect::data().userID);
    RefreshCloudUseTime();
    // Tells the player where the backup is kept, in a folder or on the server.
    panel.Find("place").SetTextKey(CloudClient::IsFolder() ? "account_in_folder" : "account_on_server");
    panel.Find("requestDelete").OnClick(AskAboutDeletion);
    panel.Find("logoff").OnClick(SignOut);
    panel.Find("upload").OnClick(Upload);
    panel.Find("download").OnClick(ServerConnect::DownloadSaveFile);
}

// The account code's way to this window without depending on it. The window is looked up afresh on
// each call, so no node is held across a change of screen.
class AccountWindowView : public AccountView {
public:
    void ShowLoadingPage(bool shown) override {
        if (Window()) Window().Find("Loading").SetActive(shown);
    }
    void OpenAccountWindow() override {
        // The qualifier is needed: inside the class the bare name would mean this method, which
        // would then call itself without end. The same goes for the method below.
        if (Window()) ViewHome::OpenAccountWindow();
    }
    void RefreshCloudUseTime() override {
        if (Window()) ViewHome::RefreshCloudUseTime();
    }

private:
    // Only the home screen has one.
    static Node Window() { return Stage::TryFind("MainCanvas/AdjustFrame/AccountWindow"); }
};

}  // namespace

void OpenAccountWindow() {
    const Node window = FindWindow("AccountWindow").Show();
    // All three are hidden first, since the window may be open already with a panel that no longer
    // fits, such as the phone form after a login.
    for (const char* panel : {"LoginPanel", "PhoneLogin", "AccountInfo"}) window.Find(panel).Hide();
    if (ServerConnect::IsSignedIn()) {
        ShowAccountInfo(window.Find("AccountInfo"));
    } else {
        ShowLoginPanel(window);
    }
}

// Shows the times as the record holds them now, so a caller has to update the record first.
void RefreshCloudUseTime() {
    const Node times = FindWindow("AccountWindow").Find("AccountInfo/timePanel");
    FillTime(times.Find("uptime"), "info_229", ServerConnect::data().lastUploadTime);
    FillTime(times.Find("downtime"), "info_230", ServerConnect::data().lastDownloadTime);
}

}  // namespace ViewHome

void WireAccount() {
    Actions::Register("OpenAccountWindow", ViewHome::OpenAccountWindow);
    // Sets the view that the sign-in, request and backup code reaches through Port<AccountView>.
    Plug<AccountView>(std::make_shared<ViewHome::AccountWindowView>());
}
