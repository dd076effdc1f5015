// The last step into a run, and the advice for a team that is too weak for it.
#include "companions/windows/draws.h"
#include "companions/windows/orvulan_window.h"
#include "companions/windows/team_page.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/dream_economy.h"
#include "dungeon/entering.h"
#include "economy/windows/energy_purchase.h"
#include "engine/base/format.h"
#include "heroes/power_index.h"
#include "heroes/windows/status.h"
#include "home/dream_map.h"
#include "home/home_page.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// With a cost of 5 and the word "Energy" this gives "Energy-5". The button and the toast share it.
std::string EntryCostText() {
    return Format("{0}-{1}", Language::Get("energy"), DataManager::EnterDungeonEnergyCost());
}

// Both the team page and the weak-team hint enter through here, so neither skips the energy check.
// Energy equal to the cost is enough: at a cost of 10, 9 opens the purchase panel and 10 goes in.
void EnterChosenDream() {
    if (DataManager::data().energy < DataManager::EnterDungeonEnergyCost()) return Open_buy_energy_panel();
    ViewManager::PopUpMessage(EntryCostText());
    GameManager::EnterDungeon(GameManager::data().dreamlvl, true);
}

void SetDollInfo(const Node& panel) { PopOpen(panel.Find("infoPanel")); }

void ComeBackFromCat() {
    FindWindow("OrvulanWindow/BackBtn").AddClick([] {
        // TeamEnterPage shows only the page inside this window, so the window itself has to be
        // shown here.
        DreamMapWindow().Show();
        TeamEnterPage();
    });
}

void BindShortcut(const Node& button, const Action& open) {
    button.OnClick([open] {
        // The shop button is restored before `open` runs, so that a window which hides it has the
        // last word.
        DreamMapWindow().Hide();
        ShowHeaderShop(true);  // a window that is still locked leaves the player on the home page
        open();
    });
}

}  // namespace

void TeamEnterPage() {
    const Node page = DreamMapWindow().Find("TeamEntry").Show();
    ShowHeaderShop(false);
    // The page passes itself on as a callback, so these parts can have the whole page rebuilt.
    PresentDollTeam(page, TeamEnterPage);
    PresentTeamHero(page, TeamEnterPage);
    PresentTeamLock(page, ComeBackFromCat);
    page.Find("InfoBtn").OnClick([page] { SetDollInfo(page); });

    const Node enter = page.Find("Botline/Enter").OnClick(EnterChosenDream);
    enter.Find("Cost/Text").SetText(EntryCostText());
    enter.Find("teampow").SetText(Format("{0}:{1:N0}", Language::Get("power_index"), DataManager::Get_team_power()));
    page.Find("BackBtn").OnClick([page] {
        page.Hide();
        OpenDreamDetail(std::string(GameManager::data().dreamID));
    });
}

void PowerHintPanel() {
    const Node page = PopOpen(DreamMapWindow().Find("PowerHint"));
    // The hint does not bar the way: confirming enters with the team as it is.
    page.Find("frame/confirm").OnClick(EnterChosenDream);
    for (const char* way : {"bot/equip", "bot/heroLvl"}) BindShortcut(page.Find(way), [] { OpenStatusWindow(true); });
    BindShortcut(page.Find("bot/catLvl"), [] {
        OpenOrvulanWindow();
        Cat_HumanPage(false);
        Cat_ShowFeedCatFoodPanel();
    });
    BindShortcut(page.Find("bot/doll"), [] { Cat_lotter_panel("doll"); });
}

}  // namespace ViewHome
