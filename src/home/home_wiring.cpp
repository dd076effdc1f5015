/*
 * Connects the home screen to the rest of the program. One Home object stands behind four
 * interfaces, so other modules can reach the page through them, and functions are registered as
 * actions under fixed names. WireHome has to run before any of these ports or actions is used.
 */
#include "home/home_wiring.h"

#include <memory>
#include <string>

#include "core/language.h"
#include "core/notices.h"
#include "dungeon/ports.h"
#include "economy/ads.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "home/door.h"
#include "home/home_page.h"
#include "home/home_state.h"
#include "home/page_parts.h"
#include "home/phone.h"
#include "home/results_panel.h"
#include "home/room.h"
#include "home/settings_window.h"
#include "missions/story.h"
#include "missions/windows/mission_window.h"
#include "shell/screens.h"

namespace {

// Keeps no data of its own: calls are passed on to ViewHome, where the state lives.
class Home : public HomeScreen, public StoryView, public PromoBarView, public RunHomeView {
public:
    void Init() override {
        ViewHome::LightRoom();
        ViewHome::StartClocks();
    }
    void HomePage(bool check_tutor) override { ViewHome::HomePage(check_tutor); }
    // Redraws the page without resuming the tutorial or bringing back the shop button.
    void MissionHandedIn() override { ViewHome::HomePage(false); }
    void RestGemButton(int seconds) override {
        // The call may come while another screen is up, so it is dropped unless the home screen is
        // loaded.
        if (ViewManager::IsHomeLoaded()) ViewHome::RestGemButton(seconds);
    }
    void ShowInstantClearResult(const std::vector<Ref<Item>>& items,
                                const std::vector<Ref<Equipment>>& equips) override {
        ViewHome::ShowInstantClearResult(items, equips);
    }
    // Opens nothing yet; the next HomePage call finds the flag and shows the feeding panel.
    void FeedCatOnReturn() override { ViewHome::homecoming().canFeedCat = true; }
};

}  // namespace

void WireHome() {
    const auto home = std::make_shared<Home>();
    Plug<HomeScreen>(home);
    Plug<StoryView>(home);
    Plug<PromoBarView>(home);
    Plug<RunHomeView>(home);

    RegisterRoomLayers();
    Actions::Register("HomePage", ViewHome::HomePage);
    Actions::Register("ShowHeaderShop", ViewHome::ShowHeaderShop);
    // The text is looked up when the action runs, so the argument is a language key and not the
    // message itself.
    Actions::Register("PopMessage", [](const std::string& key) { ViewManager::PopUpMessage(Language::Get(key)); });
    Actions::Register("SwitchOffLine", ViewHome::SwitchOffLine);
    Actions::Register("OpenMissionWindow", ViewHome::OpenMissionWindow);
    Actions::Register("OpenPhoneWindow", ViewHome::OpenPhoneWindow);
    Actions::Register("OpenHomePageSetting", ViewHome::OpenHomePageSetting);
    Actions::Register("Open_Billboard", ViewHome::Open_Billboard);
    Actions::Register("Open_the_door", ViewHome::Open_the_door);
}
