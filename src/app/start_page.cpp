/*
 * Leads the player from the start page into the game. A press on the start button passes the
 * policy check and a guard against repeated presses, goes through sign-in if that is required, and
 * then leaves the page. The opening plays only if its turn has not been taken; otherwise, and when
 * its last scene is over, StarTheGame picks the screen from the loaded records. The records must
 * therefore be loaded before the button can be pressed.
 */
#include "app/start_page.h"

#include <string>
#include <utility>

#include "account/platform_sign_in.h"
#include "app/startup.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/settings.h"
#include "engine/base/state.h"
#include "engine/host/host.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"
#include "shell/screens.h"
#include "shell/transitions.h"

namespace GameManager {
namespace {

constexpr char kConnecting[] = "CONNECTING TO GOOGLE PLAY..";
constexpr float kConnectingShade = 0.5f;
constexpr float kConnectedSeconds = 0.5f;

constexpr double kOpeningSceneSeconds = 2.7;
constexpr float kOpeningFadeSeconds = 0.6f;

// The scenes lie one over another, and each moves by itself from the moment it is shown.
Sequence PlayOpening(Node scenes) {
    Node previous;
    for (const Node& scene : scenes.Children()) {
        // Captured by value, `previous` is the scene beneath this one, hidden only once this one
        // has faded in fully, so the fade has no gap. For the first scene it is an empty Node.
        scene.Show().SetOpacity(0).TweenOpacity(1, kOpeningFadeSeconds).OnComplete([previous] { previous.Hide(); });
        previous = scene;
        co_await Seconds(kOpeningSceneSeconds);
    }
    StarTheGame();
}

void LeaveStartPage() {
    ToolCanvas().Find("StartPage").Hide();
    if (!TakeOpeningTurn()) return StarTheGame();
    const Node opening = ToolCanvas().Find("op").Show();
    opening.Run(PlayOpening(opening.Find("Panel")));
}

void SignIn() {
    const auto on_success = [] {
        ViewManager::ShowLoadingMask(kConnecting, kConnectingShade, kConnectedSeconds, [] {
            ViewManager::PopUpMessage("LOG-IN SUCCESS");
            LeaveStartPage();
        });
    };
    const auto on_failure = [] {
        ViewManager::HideLoadingMask();
        // Lets the start button work again after a failed sign-in; PressStart ignores it while the
        // flag is set.
        flags().IsLoggingInAtStart = false;
    };
    ViewManager::ShowLoadingMask(kConnecting, kConnectingShade);
    ServerConnect::ThirdLogin(on_success, on_failure);
}

void PressStart(bool agreed) {
    if (!agreed) return ViewManager::PopUpMessage("YOU SHOULD AGREE TO THE PRIVACY POLICY FIRST");
    // Sets the flag and tests its old value in one step, so a second press does nothing. The
    // policy check comes first, or a refused press would lock the button.
    if (std::exchange(flags().IsLoggingInAtStart, true)) return;
    if (flags().ForceRequireSignIn) return SignIn();
    LeaveStartPage();
}

// With no web site to send the player to, the game tells the gist itself.
void OpenDocument(const std::string& web_path, const std::string& key) {
    if (!settings().web_address.empty()) return Host::OpenWebPage(settings().web_address + web_path);
    ViewManager::PopUpInfo(Language::Get(key), Language::Get(key + "_body"));
}

}  // namespace

void ShowStartPage() {
    const Node page = ToolCanvas().Find("StartPage").Show();
    const Node tick = page.Find("policy/check");
    page.Find("policy/checkButton").OnClick([tick] { tick.SetActive(!tick.IsActive()); });
    page.Find("policy/pButton").OnClick([] { OpenDocument("/privacy-policy", "start_privacy"); });
    page.Find("policy/tButton").OnClick([] { OpenDocument("/term-of-use", "start_terms"); });
    page.Find("startButton").OnClick([tick] { PressStart(tick.IsActive()); });
}

void StarTheGame() {
    ToolCanvas().Find("op").Hide();
    switch (ChooseBeginning()) {
        case Beginning::OpenRun: return ViewManager::TempHomePage();
        case Beginning::Home: return ViewManager::HomePage();
        case Beginning::NewGame:
            return ViewManager::CurtainCo2([] {
                // Must run first: it replaces the record that toturIndex is read from.
                BeginNewGame();
                Port<TutorialStart>().StartTutorialIntro(data().toturIndex);
            });
    }
}

}  // namespace GameManager
