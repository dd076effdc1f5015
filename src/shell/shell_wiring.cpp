/*
 * Connects the shell to the rest of the program at start-up. WireShell plugs implementations into
 * the ports and gives layouts the names of actions and components they can use, and OpenShell then
 * loads the first canvases. The wiring has to come first, so that layouts and callers find these
 * names and ports in place.
 */
#include "shell/shell_wiring.h"

#include <memory>
#include <string>

#include "core/audio_manager.h"
#include "core/language.h"
#include "dungeon/ports.h"
#include "engine/base/state.h"
#include "engine/host/host.h"
#include "engine/input/pointer.h"
#include "engine/layout/layouts.h"
#include "engine/scene/screens.h"
#include "engine/scene/stage.h"
#include "engine/widgets/text.h"
#include "shell/advert.h"
#include "shell/canvases.h"
#include "shell/popups.h"
#include "shell/prices.h"
#include "shell/screens.h"
#include "shell/widgets/widgets.h"
#include "shell/window_parts.h"

namespace {

class ShellScreenSwitch : public ScreenSwitch {
    void HomePage() override { ViewManager::HomePage(); }
    void EnterDungeonPage(bool init) override { ViewManager::EnterDungeonPage(init); }
    void TempHomePage() override { ViewManager::TempHomePage(); }
};

// Picks the music by the current screen. On a screen other than these two, such as "Start", it
// leaves the music as it is.
class ShellScreenMusic : public ScreenMusic {
    void Play() override {
        if (Screens::Current() == "Home") AudioManager::PlayMusic("bg_home");
        if (Screens::Current() == "Dungeon") AudioManager::PlayDreamMusic();
    }
};

// The strings are the words that layouts use, so renaming one here means changing the layouts too.
void RegisterLayoutWords() {
    Widgets::Register();
    Actions::Register("PlaySound", [](const std::string& id) { AudioManager::PlaySound(id); });
    Actions::Register("PopOpen", [](const Node& panel) { PopOpen(panel); });
    Actions::Register("PopClose", [](const Node& panel) { PopClose(panel); });
    // Takes language keys, not texts, and looks them up when the action runs, so the pop-up
    // follows a change of language.
    Actions::Register("Explain", [](const std::string& title_key, const std::string& body_key) {
        ViewManager::PopUpInfo(Language::Get(title_key), Language::Get(body_key));
    });
    Actions::Register("ClosePopUp", ClosePopUp);
    Actions::Register("Show_dmg_info", ViewManager::Show_dmg_info);
    Actions::Register("OpenDebugWindow", ViewManager::OpenDebugWindow);
    Layouts::RegisterComponent(
        "currency", [](const Node& node, Layouts::Attributes&) { ViewManager::RefreshCurrenciesWhenShown(node); });
}

}  // namespace

void WireShell() {
    Text::SetTranslator(Language::Get);
    // Texts already on show are translated anew when the language changes, through the translator
    // set above.
    Language::OnChanged(Text::Retranslate);
    Plug<Notices>(std::make_shared<PopUpNotices>());
    Plug<ScreenSwitch>(std::make_shared<ShellScreenSwitch>());
    Plug<ScreenMusic>(std::make_shared<ShellScreenMusic>());
    Host::behaviour().play_advert = PlayAdvert;
    RegisterLayoutWords();
}

void OpenShell() {
    // The tool canvas is persistent, so the pop-ups and masks on it outlast the screens that are
    // loaded after it.
    const Node tools = Screens::LoadPersistent("Tool");
    Screens::LoadNow("Start");
    // Fits the canvases once now, since the resize callback below only covers later changes.
    ViewManager::AdjustTopLevel();
    Stage::OnResize(tools, ViewManager::AdjustTopLevel);
    Pointer::Watch(tools, [](const PointerEvent& event) {
        // Sounds on the press itself, not on the release.
        if (event.phase == PointerEvent::Phase::Down) AudioManager::PlaySound("backbtn");
    });
}
