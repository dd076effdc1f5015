/*
 * Connects the panels for trading and rescuing sanity to the GameManager calls behind them, and
 * flashes the warning when sanity runs low. The same trade constants feed the labels and the
 * trades made here, so the price on show is the price asked. Each opening binds the buttons and
 * writes the labels anew, so counts are as fresh as that moment or the last redraw.
 */
#include "dungeon_view/screen/sanity.h"

#include "battle/scheduler.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/sanity_trades.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/status_panel.h"
#include "engine/base/format.h"
#include "items/inventory.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr float kWarningSeconds = 1;

// The unit goes only with what the player gets: a trade of 10 for 20 with the unit "%" shows "10"
// and "20%". The description takes the same two numbers in that order, without the unit, so its
// text has to supply one.
void ShowTrade(const Node& card, Trade trade, const char* unit, const char* text_key, const Action& make_trade) {
    card.Find("n1").SetText(Format("{0}", trade.pays));
    card.Find("n2").SetText(Format("{0}{1}", trade.gets, unit));
    card.Find("des").SetText(Format(Language::Get(text_key), trade.pays, trade.gets));
    card.Find("btn").OnClick(make_trade);
}

// Called on opening and again after a video, since both the number and the button's look depend on
// how many are left.
void ShowVideosLeft() {
    const int left = GameManager::data().EneryNumOfFreeAd;
    const Node button = FindOnPage("exchangePanel/ADbtn");
    button.Find("Times").SetText(Format(Language::Get("info_220"), left));
    ShowAvailable(button, left > 0, "green");
}

void TradeSanityForHealth() { GameManager::Exchange_san_hp(kSanityForHealth.pays, kSanityForHealth.gets); }

void TradeGemsForSanity() {
    GameManager::Exchange_gem_san(kGemsForSanity.pays, kGemsForSanity.gets);
    // In a fight the page as a whole is not redrawn.
    RefreshDungeonStatus();
}

// The panel can still be open at this point, so its count is redrawn along with the status.
void AfterVideo() {
    ShowVideosLeft();
    RefreshDungeonStatus();
}

void LabelRescue(const Node& button) {
    button.SetText(Format("{0}+{1}", Language::Get("补充"), kSanityRescue.gets));
    // The count is appended to the translated text before formatting, so "({0}/3)" is filled in
    // together with whatever the translation holds.
    button.Find("Times").SetText(Format(Language::Get("info_252") + "({0}/3)", GameManager::data().EneryNumOfDiamond));
    button.Find("Icon/Num")
        .SetText(Format("{0}X{1} {2}:{3}", Language::Get("Item_SP_0_0"), kSanityRescue.pays, Language::Get("目前拥有"),
                        DataManager::GetGemNum()));
}

}  // namespace

void OpenExchangePanel() {
    const Node panel = PopOpen(FindOnPage("exchangePanel"));
    // RefreshDungeonStatus writes this label too, which keeps it current after a gem trade.
    panel.Find("numLeft").SetText(Format("{0} {1}", Language::Get("info_18"), GameManager::data().numOfDunExchange));
    ShowTrade(panel.Find("frame1/san_hp"), kSanityForHealth, "%", "eptohp", TradeSanityForHealth);
    ShowTrade(panel.Find("frame1/gem_san"), kGemsForSanity, "", "diatoep", TradeGemsForSanity);
    ShowVideosLeft();
    panel.Find("ADbtn").OnClick([] { GameManager::OfferSanityVideo(AfterVideo); });
    FindOnPage("Header/san/Hint").Hide();
    ViewManager::UpdateTagUI(kGemTag);
}

void DyingAnim() {
    const Node warning = FindOnPage("Dying");
    // Being visible doubles as the sign that the flash is running. The warning must therefore be
    // hidden at the end, or this check would block each later one.
    if (warning.IsActive()) return;
    // Two loops of one second make one flash: in during the first, out during the second.
    warning.Show()
        .SetAlpha(0)
        .TweenAlpha(1, kWarningSeconds)
        .Ease(Ease::InCubic)
        .Loops(2, Loop::Yoyo)
        .OnComplete([warning] { warning.Hide(); });
}

void No_san() {
    const Node panel = PopOpen(FindOnPage("NoSan"));
    // Decided once, when the panel opens. Either "ok" stands alone and ends the run, or "no" and
    // "buy" stand side by side.
    const bool can_buy = GameManager::CanBuySanityRescue();
    const Action end_run = [panel] {
        panel.Hide();
        GameManager::GameOver(false);
    };
    panel.Find("ok").SetActive(!can_buy).OnClick(end_run);
    panel.Find("no").SetActive(can_buy).OnClick(end_run);
    LabelRescue(panel.Find("buy").SetActive(can_buy).OnClick([panel] {
        // If the purchase fails, the panel stays open, and the player can still try again or end
        // the run.
        if (GameManager::BuySanityRescue()) panel.Hide();
    }));
}

}  // namespace ViewDungeon
