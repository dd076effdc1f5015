// The star-up and level-up panels, which show a doll's numbers beside what they will become.
#include <string>

#include "companions/doll_fighter.h"
#include "companions/doll_growth.h"
#include "companions/dolls.h"
#include "companions/windows/doll_cards.h"
#include "companions/windows/doll_case/pages.h"
#include "core/language.h"
#include "core/notices.h"
#include "devtools/progress_cheats.h"
#include "devtools/windows/cheat_rows.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/power_index.h"
#include "heroes/windows/growth_animations.h"
#include "items/inventory.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// The current numbers stand to the left when the next star's are shown beside them, and move
// right, at the same height, when they stand alone.
constexpr Vec2 kStatsBesideNext{-413, 480};
constexpr Vec2 kStatsAlone{-158, 480};
constexpr float kStarsSettleSeconds = 0.3f;
constexpr int kCheatStars[] = {2, 3, 4, 5};

void ShowStats(const Ref<Doll>& doll, const Node& rows) { Doll_status_helper(*DollManager::DollinDungeon(doll), rows); }

// Common opening of both panels. The pop-open effect runs only if the panel was closed, so a
// redraw after a purchase does not replay it. Closing by the background redraws the doll page,
// which then shows the new numbers.
Node OpenPanel(const char* name, const Ref<Doll>& doll) {
    const Node panel = DollCasePart(name);
    if (!panel.IsActive()) PopOpen(panel);
    panel.Find("bg").OnClick([panel, doll] {
        panel.Hide();
        Doll_detail(doll);
    });
    ShowDollFigure(*doll, panel.Find("mask/ca"));
    panel.Find("title/name").SetText(DollManager::GetName(doll->ID));
    ShowStats(doll, panel.Find("BasicStatus"));
    return panel;
}

// --- Star

void PressStarUp(const Ref<Doll>& doll, const Node& panel) {
    // Read before the purchase, because afterwards the earlier team power could no longer be had
    // for Update_teampower_change. A refused purchase ends here with nothing changed.
    const double old_power = DataManager::Get_team_power();
    if (!DollManager::BuyStar(*doll)) return;
    GameManager::Update_teampower_change(old_power);
    panel.Find("title/Stars").TweenScale(1, kStarsSettleSeconds);
    NewStarAnimation(panel, doll->star);
    Doll_detail(doll);
}

// Call this only below the top star: it previews the doll at its present level with one star more,
// and asks for the price of that star.
void OfferNextStar(const Ref<Doll>& doll, const Node& panel) {
    ShowStats(DollManager::PreviewOf(*doll, doll->lvl, doll->star + 1), panel.Find("nextStatus"));
    const double held = DollManager::HeldClips(doll->ID);
    const int cost = DollManager::Get_starup_cost(*doll);
    const Node price = panel.Find("starBtn/cost/num");
    // With 12 clips held and 30 needed, the label is followed by "12/30" and the price is marked
    // as not affordable.
    ShowAffordable(price.SetText(Format("{0}:{1}/{2}", Language::Get("护卫遗物"), held, cost)), held >= cost);
    panel.Find("starBtn").OnClick([doll, panel] { PressStarUp(doll, panel); });
}

// --- Level

void ShowLevelPrice(const Doll& doll, const Node& button) {
    const DollManager::LevelCost cost = DollManager::CostOfNextLevel(doll);
    ShowAffordable(button.Find("coin/num").SetText(NumberText(cost.coins)), DataManager::GetCoinNum() >= cost.coins);

    // Beside coins, a level is paid for in clips or in gems, and a clip cost above 0 picks the
    // first. Clips read as held/needed, such as "5/20", while gems show the cost alone.
    const bool takes_clips = cost.clips > 0;
    const double clips = DollManager::HeldClips(doll.ID);
    button.Find("stone/icon").SetSprite(takes_clips ? "ItemIcon/Clip_" + doll.ID : "ItemIcon/Item_SP_0");
    const Node amount = button.Find("stone/num");
    amount.SetText(takes_clips ? Format("{0:N0}/{1}", clips, cost.clips) : Format("{0:N0}", cost.gems));
    // When no clips are asked for, the clip test passes by itself, as any count held is at least
    // 0, and the gems decide.
    ShowAffordable(amount, clips >= cost.clips && DataManager::GetGemNum() >= cost.gems);
}

// The level is bought at once and the animation follows. The old power is taken before the
// purchase and carried to the end, where the change in power is reported after the redraw.
void PressLevelUp(const Ref<Doll>& doll, const Node& panel) {
    const double old_power = DataManager::Get_team_power();
    if (!DollManager::BuyLevel(*doll)) return;
    // Hidden until the animation ends, so that a second level cannot be bought while it runs.
    panel.Find("lvlBtn").Hide();
    // The redraw at the end would open a closed panel again, so it stays until then.
    panel.Find("bg").OnClick([] {});
    LvUpAnimationStart(panel, ToInt(doll->lvl), [doll, panel, old_power] {
        panel.Find("lvlBtn").Show();
        if (panel.IsActive()) Doll_lvl_up_panel(doll);
        ViewManager::PopUpMessage(Language::Get("info_203"));
        GameManager::Update_teampower_change(old_power);
    });
}

}  // namespace

// Also redraws the panel when it is already open, as the cheat row does after changing the star.
// Below the top star it offers the next one; at the top, the preview and arrow are hidden and the
// button is disabled.
void Doll_star_up_panel(const Ref<Doll>& doll) {
    const Node panel = OpenPanel("starup", doll);
    ShowStars(panel.Find("title/Stars").KillTweens(), doll->star);

    const bool can_grow = doll->star < DollManager::kTopDollStar;
    panel.Find("BasicStatus").SetAnchoredPosition(can_grow ? kStatsBesideNext : kStatsAlone);
    for (const char* part : {"nextStatus", "arrow"}) panel.Find(part).SetActive(can_grow);
    panel.Find("starBtn").SetInteractable(can_grow);
    panel.Find("starBtn/cost/icon").SetSprite("ItemIcon/Clip_" + doll->ID);
    if (can_grow) {
        OfferNextStar(doll, panel);
    } else {
        // A message takes the place of the price. It is passed as affordable because there is
        // nothing left to pay.
        ShowAffordable(panel.Find("starBtn/cost/num").SetText(Language::Get("info_202")), true);
    }
    BindCheatRow(panel, kCheatStars, [doll](int star) {
        GameManager::ChangeDollStar(*doll, star);
        Doll_star_up_panel(doll);
    });
}

// Compares the doll with itself one level up at the same star: at level 9 the preview holds the
// numbers for level 10. It is run again after each level bought, which moves both sides on by one
// and fetches the next price.
void Doll_lvl_up_panel(const Ref<Doll>& doll) {
    const Node panel = OpenPanel("lvlup", doll);
    panel.Find("title/lvl/num").SetText(LevelText(ToInt(doll->lvl)));
    panel.Find("title/lvlto/num").SetText(LevelText(ToInt(doll->lvl + 1)));
    ShowStats(DollManager::PreviewOf(*doll, doll->lvl + 1, doll->star), panel.Find("nextStatus"));
    ShowLevelPrice(*doll, panel.Find("lvlBtn"));
    panel.Find("lvlBtn").OnClick([doll, panel] { PressLevelUp(doll, panel); });
    BindCheatRow(panel, kCheatLevels, [doll](int levels) {
        GameManager::AddDollLvl(*doll, levels);
        Doll_lvl_up_panel(doll);
    });
}

}  // namespace ViewHome
