/*
 * Draws the team page, with the doll slots, the current hero and the cover that locks them, and
 * links it to the status, picker and cat windows. Callers pass a `refresh` action that travels
 * through the click handlers and redraws their page once something has changed. A visit elsewhere
 * hides the page or its window and binds the other side's back button to bring it back.
 */
#include "companions/windows/team_page.h"

#include <string>

#include "companions/doll_team.h"
#include "companions/orvulan.h"
#include "companions/windows/doll_cards.h"
#include "companions/windows/doll_case.h"
#include "companions/windows/doll_status.h"
#include "companions/windows/orvulan_window.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "heroes/hero_stats.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "heroes/windows/hero_choice.h"
#include "heroes/windows/status.h"
#include "shell/canvases.h"
#include "shell/details.h"

namespace ViewHome {
namespace {

constexpr int kHeroNameMarkupSize = 20;

// Answers a tap on a closed slot. Slot 0 gets no answer, a slot below kFirstSlotForSale names the
// cat level it needs, and a later one is offered for gems if its turn in the order has come.
void OfferSlot(int slot, const Node& panel, const Action& refresh) {
    if (slot == 0) return;
    if (slot < DollManager::kFirstSlotForSale) {
        return ViewManager::PopUpMessage(Format(Language::Get("info_207"), DollManager::kSecondSlotCatLevel));
    }
    if (!DollManager::IsSlotForSale(slot)) return ViewManager::PopUpMessage(Language::Get("team_slot_order"));
    // The handler runs after this function has returned, so it holds copies. A purchase redraws
    // the slots alone, and `refresh` is passed on for their new handlers.
    ViewManager::PopUpYesOrNo(Format(Language::Get("spend_gem_to_unlock"), DollManager::SlotPrice(slot)), [=] {
        if (DollManager::BuySlot(slot)) PresentDollTeam(panel, refresh);
    });
}

void PresentSlot(int slot, const Node& panel, const Action& refresh) {
    const Node card = panel.Find(std::to_string(slot));
    const Ref<Doll> doll = DataManager::data().dollsTeam.at(slot);
    card.Find("frame").SetActive(doll != nullptr);
    card.Find("frame2").SetActive(doll != nullptr);
    card.Find("frame3").SetActive(!doll);
    if (doll) Prepare_Doll_block(*doll, card);

    // An empty slot reaches the helper with a null doll and a hidden skill node. The status button
    // appears only if the helper reports a skill.
    const bool has_skill = Doll_skill_helper(doll, card.Find("skill").SetActive(doll != nullptr));
    card.Find("skill/statusBtn").SetActive(has_skill).OnClick([doll, panel] { OpenStatusFromTeam(doll, panel); });

    // The tap handler keeps this value from the time of drawing, so a slot that opens later must
    // be redrawn before it leads to the picker.
    const bool open = DollManager::IsSlotOpen(slot);
    card.Find("frame3/unlock").SetActive(!open);
    card.Find("frame3/add").SetActive(open);
    card.OnClick(
        [=] { open ? Doll_put_on_team(slot, panel.Find("choose"), refresh) : OfferSlot(slot, panel, refresh); });
}

/// Trades the page's window for the hero's, and makes the back button of `hero_page` undo that.
void VisitHeroWindow(const Node& panel, const char* hero_page, const Action& open_page, const Action& refresh) {
    // Hides the parent of the page, not just the page, and keeps that node for the way back.
    const Node window = panel.Parent().Hide();
    OpenStatusWindow(false);
    open_page();
    // Bound after both opening calls, so nothing they bind can come later than this. The window is
    // shown before `refresh` draws the hero, who may have been switched meanwhile.
    FindWindow("StatusWindow").Find(hero_page).Find("BackBtn").OnClick([window, refresh] {
        FindWindow("StatusWindow").Hide();
        window.Show();
        refresh();
    });
}

}  // namespace

void PresentDollTeam(const Node& panel, const Action& refresh) {
    for (int slot = 0; slot < kDollTeamSize; ++slot) PresentSlot(slot, panel, refresh);
}

void PresentTeamHero(const Node& panel, const Action& refresh) {
    const HeroData& hero = DataManager::CurHero();
    const int hero_class = hero.HeroClass;
    // Only class 0 has a second picture: overseas it is MemoryClip_0_en, while class 2 is
    // MemoryClip_2 everywhere.
    const char* variant = hero_class == 0 && GameManager::flags().IsOverseas ? "_en" : "";
    const Node head = panel.Find("Botline/head");
    head.Find("Image").SetSprite(Format("ItemIcon/MemoryClip_{0}{1}", hero_class, variant));
    head.Find("name").SetText(TalentManager::GetNameForHeroClass(hero_class, kHeroNameMarkupSize));
    head.Find("power").SetText(Format("{0}:{1}", Language::Get("power_index"), DataManager::GetTotalPowerIndex(false)));
    head.Find("career").SetSprite(Format("DmgType/car_{0}", TalentManager::GetCareerType(hero_class)));
    head.Find("LV").SetText(Format("LV.{0}", hero.Level));
    ViewManager::Set_dmg_card(panel.Find("Botline/dmg"), TalentManager::GetDmgType(hero_class),
                              DataManager::Get_hero_eletag());
    panel.Find("Botline/switch").OnClick([panel, refresh] {
        VisitHeroWindow(
            panel, "ChooseHeroPanel", [] { ChooseHeroPanel(0); }, refresh);
    });
}

void PresentTeamLock(const Node& panel, const Action& on_left) {
    const Node cover =
        panel.Find("LockFrame").SetActive(OrvulanManager::data().Level < DollManager::kFirstSlotCatLevel);
    cover.Find("btn").OnClick([panel, on_left] {
        // Both the page and its window are hidden before the cat's window opens, and `on_left`
        // runs last, when she is already on show.
        panel.Hide().Parent().Hide();
        OpenOrvulanWindow();
        Run(on_left);
    });
}

void OpenStatusFromTeam(const Ref<Doll>& doll, const Node& page) {
    // The sheet is looked up beside the page, so a window that uses this needs a "status" node
    // next to its team page.
    const Node sheet = page.Hide().Find("../status");
    Doll_status(doll, sheet);
    sheet.Find("BackBtn").OnClick([sheet, page] {
        sheet.Hide();
        page.Show();
    });
}

void Doll_team_panel(bool from_main) {
    FindWindow("DollCase/main").Hide();
    const Node panel = FindWindow("DollCase/team").Show();
    // Passes false, so a redraw leaves the back button as the first call bound it.
    const Action refresh = [] { Doll_team_panel(false); };
    PresentDollTeam(panel, refresh);
    PresentTeamHero(panel, refresh);
    PresentTeamLock(panel);
    panel.Find("Botline/statusBtn").OnClick([panel, refresh] {
        // The detail is looked up when it is opened, after VisitHeroWindow has brought up the
        // status window.
        const Action open_detail = [] {
            ViewManager::ShowHeroDetailStatus(FindWindow("StatusWindow/HeroDetail"), false);
        };
        VisitHeroWindow(panel, "HeroDetail", open_detail, refresh);
    });
    if (!from_main) return;
    panel.Find("BackBtn").OnClick([panel] {
        panel.Hide();
        Open_doll_case();
    });
}

}  // namespace ViewHome
