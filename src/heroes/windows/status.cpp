/*
 * Fills the home window of the current hero and registers the actions of the hero's windows by
 * name. OpenStatusWindow hides the other pages, then hands the hero to helpers that draw the
 * identity, the star and level buttons and the worn equipment. The helpers keep no state, so the
 * handlers that change what is worn call OpenStatusWindow again to redraw it all. A tap on a slot
 * leads to the detail of the worn piece or, if the slot is empty, straight to the choice of a new
 * one.
 */
#include "heroes/windows/status.h"

#include <algorithm>
#include <vector>

#include "core/language.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/layout/actions.h"
#include "heroes/equip_slots.h"
#include "heroes/hero_growth.h"
#include "heroes/hero_roster.h"
#include "heroes/hero_stats.h"
#include "heroes/power_index.h"
#include "heroes/talents.h"
#include "heroes/upgrade_checks.h"
#include "heroes/wearing.h"
#include "heroes/windows/equip_panels.h"
#include "heroes/windows/growth_animations.h"
#include "heroes/windows/hero_choice.h"
#include "heroes/windows/hero_panels.h"
#include "heroes/windows/talent_page.h"
#include "home/home_page.h"
#include "home/red_dot_checks.h"
#include "items/windows/equip_lists.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr int kNameSize = 60;

void ShowIdentity(const Node& panel, const HeroData& hero) {
    for (const char* picture : {"frame/img", "frame/mask/ca"})
        panel.Find(picture).SetSprite(ViewManager::HeroFigurePath(hero.HeroClass));
    const Node title = panel.Find("Title");
    ShowHeroTitle(title, hero.HeroClass, kNameSize);
    ShowStars(title.Find("Stars"), hero.Star);
    ViewManager::Set_dmg_card(title.Find("dmg"), TalentManager::GetDmgType(hero.HeroClass),
                              DataManager::Get_hero_eletag());
    title.Find("power").SetText(
        Format("{0}:{1}", Language::Get("power_index"), DataManager::GetTotalPowerIndex(false)));
}

// Cost and hint exclude each other: below kTopHeroStar the button shows the price in clips, at the
// top the hint takes its place.
void ShowStarButton(const Node& button, const HeroData& hero) {
    const bool can_grow = hero.Star < kTopHeroStar;
    ShowAvailable(button, can_grow, "blue");
    const Node cost = button.Find("Cost").SetActive(can_grow);
    cost.Find("num").SetText(Format("x{0}", DataManager::GetClipNumForStarUp()));
    // The count of 1 has no bearing on the price, since this item serves just to find the icon;
    // the number beside it comes from GetClipNumForStarUp.
    cost.Find("icon").SetSprite(ViewManager::ItemIconPath(MemoryClips(hero.HeroClass, 1)));
    button.Find("Hint").SetActive(!can_grow);
}

void ShowLevelButton(const Node& button) {
    // The cap is tested before the experience, so a hero at the cap reads info_142 even with a
    // full bar. Below the cap, missing experience gives info_143, and a full bar swaps the hint
    // for the cost.
    const bool capped = GameManager::IsHeroAtLevelCap();
    const bool ready = !capped && GameManager::IsHeroExpFull();
    ShowAvailable(button, ready);
    button.Find("Hint").SetActive(!ready).SetText(Language::Get(capped ? "info_142" : "info_143"));
    button.Find("Cost").SetActive(ready).Find("num").SetText(Format("x{0}", DataManager::GetCostForLvlUpHero()));
}

void ShowLevel(const Node& block, const HeroData& hero) {
    block.Find("lvl").SetText(LevelText(hero.Level));
    block.Find("lvl/max").SetText("/" + LevelText(DataManager::GetHeroMaxLvl()));
    block.Find("dreamlvl")
        .SetText(Format("{0} {1}", Language::Get("max_lvl_can"), DataManager::GetMaxHeroLvlInDungeon()));
    const double need = DataManager::Get_ExpNeed_soul_lvl(hero.Level);
    const Node bar = block.Find("exp_bar").SetText(Format("{0:S} {1:F0}/{2:F0}", Language::Get("exp"), hero.EXP, need));
    // The bar takes a fraction: 30 of 120 gives 0.25. Nothing limits it here, so 150 of 120 reads
    // "150/120" and passes 1.25 on.
    SetBar(bar, hero.EXP / need);
    ShowLevelButton(block.Find("lvlBtn"));
}

void ChangeSlot(int slot) { Equip_change(slot, StatusWindow(), nullptr, true); }

void ShowWornDetail(int slot, const Ref<Equipment>& piece, bool can_be_bettered) {
    // The shared detail panel is filled first; the dot and the two buttons are then set for this
    // slot of the status window.
    Show_equip_detail(piece, StatusWindow());
    const Node detail = StatusWindow().Find("EquipDetailPanel");
    detail.Find("Frame/changeBtn/reddot").SetActive(can_be_bettered);
    detail.Find("Frame/changeBtn").OnClick([detail, slot] {
        detail.Hide();
        ChangeSlot(slot);
    });
    detail.Find("Frame/removeBtn").OnClick([detail, slot] {
        detail.Hide();
        // Wearing null empties the slot. The window is redrawn afterwards, so that the slot, the
        // power and the attributes follow.
        GameManager::WearEquip(nullptr, slot);
        OpenStatusWindow();
    });
}

std::string UpgradeHint(const Ref<Equipment>& piece) {
    // The star is tested first, so a piece that could rise in both star and level shows info_145.
    // An empty slot gives "", which also wipes a hint left by an earlier drawing.
    if (piece && GameManager::Can_star_up_equip(*piece)) return Language::Get("info_145");
    if (piece && GameManager::Can_lvl_up_equip(*piece)) return Language::Get("info_144");
    return "";
}

void ShowEquipment(const Node& panel, const HeroData& hero) {
    const std::vector<int> betterable = Check_equip_reddot();
    const bool wears_set = !DataManager::GetCurEquipGroup().empty();
    for (const Node& block : panel.Find("Blocks").Children()) {
        // The position of a block among its siblings is its slot number, so the children of
        // "Blocks" must keep the order of equipOnBody and must not outnumber its slots.
        const int slot = block.SiblingIndex();
        const Ref<Equipment> piece = hero.equipOnBody[slot];
        const bool can_be_bettered = std::ranges::count(betterable, slot) > 0;
        // The handler runs long after this pass of the loop, so it holds copies of the slot, the
        // piece and the dot's state. They stay right because a change of equipment made here
        // redraws the window.
        ShowWornSlot(block, slot, piece,
                     [=] { piece ? ShowWornDetail(slot, piece, can_be_bettered) : ChangeSlot(slot); });
        block.Find("info").SetText(UpgradeHint(piece));
        // The shine belongs to the set as a whole: the slots from kFirstArmourSlot on light up
        // together, and lower slots are not touched.
        if (slot >= kFirstArmourSlot) block.Find("shine").SetActive(wears_set);
    }
    panel.Find("AutoEquipBtn").OnClick([] {
        GameManager::AutoEquip();
        OpenStatusWindow();
    });
}

void BindWaysOut(const Node& panel) {
    panel.Find("BackBtn").OnClick([] { StatusWindow().Hide(); });
    panel.Find("DetailBtn").OnClick([] {
        ViewManager::ShowHeroDetailStatus(StatusWindow().Find("HeroDetail"), false);
    });
    panel.Find("StoryBtn").OnClick([] {
        // The choice of heroes has to be opened first, because the button pressed next lies inside
        // its panel.
        ChooseHeroPanel(0);
        StatusWindow().Find("ChooseHeroPanel/frame/StoryBtn").Press();
    });
}

}  // namespace

Node StatusWindow() { return FindWindow("StatusWindow"); }

void OpenStatusWindow(bool /*anim*/) {
    const Node window = StatusWindow().Show();
    // The other pages are hidden on a redraw too, so calling this from one of them leads back to
    // the main panel.
    for (const char* page : {"HeroDetail", "TalentPanel", "ChooseHeroPanel"}) window.Find(page).Hide();
    ShowHeaderShop(false);

    const Node panel = window.Find("MainPanel").Show();
    const HeroData& hero = DataManager::CurHero();
    BindWaysOut(panel);
    ShowIdentity(panel, hero);
    ViewManager::ShowHeroAttributes(panel.Find("dataPanel"), false);
    ShowStarButton(panel.Find("StarBtn"), hero);
    ShowLevel(panel.Find("LevelInfo"), hero);
    ShowEquipment(panel.Find("EquipPanel"), hero);
    ShowPlayers();
}

}  // namespace ViewHome

void WireHeroWindows() {
    using namespace ViewHome;
    // The lambda is needed because a default argument is lost when a function is passed by
    // pointer; it lets the action run without a value for `anim`.
    Actions::Register("OpenStatusWindow", [] { OpenStatusWindow(); });
    Actions::Register("ChooseHeroPanel", ChooseHeroPanel);
    Actions::Register("HeroPanelScrolling", HeroPanelScrolling);
    Actions::Register("Hero_lvl_up_panel", Hero_lvl_up_panel);
    Actions::Register("Hero_star_up_panel", Hero_star_up_panel);
    Actions::Register("ShowStatusTalent", ShowStatusTalent);
    Actions::Register("TalentSummaryPanel", TalentSummaryPanel);
}
