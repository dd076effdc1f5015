/*
 * Runs the panel in which a piece of equipment gains a star by using up a fixed number of matching
 * pieces. Equip_starup_panel draws everything from the records and the shared selection, and the
 * handlers call it again after each change to the records. Taps go through ToggleFeed, which
 * guards the limit, while the auto button replaces the selection and redraws with it kept. A
 * purchase redraws the host window first, then the panel, and plays its animation last.
 */
#include <algorithm>

#include "core/language.h"
#include "core/notices.h"
#include "devtools/progress_cheats.h"
#include "devtools/windows/cheat_rows.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/windows/equip_animations.h"
#include "heroes/windows/equip_panel_parts.h"
#include "heroes/windows/equip_panels.h"
#include "items/bag_choices.h"
#include "items/windows/equip_lists.h"
#include "shell/details.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr int kCheatStars[] = {3, 4, 5};

void ShowBeforeAndAfter(const Node& panel, const Ref<Equipment>& equip) {
    const auto show = [&](const char* side, const Ref<Equipment>& piece) {
        const Node column = panel.Find("basicinfo").Find(side);
        ShowPiece(column, piece);
        ShowStars(column.Find("line/Stars"), piece->E_Star);
        return column.Find("Status");
    };
    // The piece on the right comes from WithNextStar and is there to be looked at. Each call fills
    // its column and hands back the "Status" node that the comparison writes to.
    ViewManager::EquipCompareStatus(show("before", equip), show("after", EquipManager::WithNextStar(*equip)));
}

void ShowSelection(const Node& panel) {
    // The 2 is part of the text and not taken from kFeedsForStar, so the two have to be changed
    // together.
    panel.Find("ScrollView/Title").SetText(Language::Get("info_139") + Format("({0:N0}/2)", equipFeeds().size()));
    ShowAvailable(panel.Find("bot/starBtn"), equipFeeds().size() == kFeedsForStar);
}

void ToggleFeed(const Node& panel, const Ref<Equipment>& piece) {
    // The limit stops additions alone: a piece already chosen can still be tapped away when the
    // selection is full.
    if (!IsFeed(piece) && equipFeeds().size() >= kFeedsForStar)
        return ViewManager::PopUpMessage(Language::Get("info_140"));
    ToggleIn(equipFeeds(), piece);
    ShowSelection(panel);
}

void ChooseFirstFeeds(const Equipment& equip) {
    equipFeeds() = GameManager::StarFeedsFor(equip);
    // Without the minimum, resize would pad a short list with empty references: with one match and
    // a limit of 2, the size stays 1.
    equipFeeds().resize(std::min<size_t>(equipFeeds().size(), kFeedsForStar));
}

void BuyStar(const Node& panel, const Ref<Equipment>& equip, const Node& win) {
    // A refused purchase leaves the selection and the panel as they are.
    if (!GameManager::BuyEquipStar(*equip, equipFeeds())) return;
    RedrawHost(win);
    // At the top star the panel is not drawn anew, and must not go on offering what has been used up.
    equipFeeds().clear();
    // The empty callback is harmless here, since a list without pieces has no cell to tap.
    ListFeeds(panel, {}, {});
    ShowSelection(panel);
    Equip_starup_panel(equip, win, false);
    EquipStarUpAnimation(equip, panel.Find("Panel"));
}

void BindCheats(const Node& panel, const Ref<Equipment>& equip, const Node& win) {
    BindCheatRow(panel, kCheatStars, [equip, win](int star) {
        GameManager::ChangeEquipStar(*equip, star);
        Equip_starup_panel(equip, win, false);
    });
}

}  // namespace

void Equip_starup_panel(const Ref<Equipment>& equip, const Node& win, bool keep_selection) {
    // Tested before anything is touched, so at the top star the call shows its message and leaves
    // panel and selection alone.
    if (equip->E_Star >= kTopEquipStar) return ViewManager::PopUpMessage(Language::Get("star_maxed"));
    if (!keep_selection) equipFeeds().clear();
    const Node panel = win.Find("StarUpPanel").Show();
    ShowBeforeAndAfter(panel, equip);
    ListFeeds(panel, GameManager::StarFeedsFor(*equip),
              [panel](const Ref<Equipment>& piece) { ToggleFeed(panel, piece); });
    ShowSelection(panel);
    const double price = EquipManager::StarPrice(*equip);
    ShowPrice(panel.Find("bot/cost/stone"), Currency::Coin, price);
    // Comes after ShowPrice, so that the grouped number is the text that stays.
    panel.Find("bot/cost/stone/num").SetText(GroupedText(price));

    BindBackToDetail(panel, equip, win);
    panel.Find("bot/starBtn").OnClick([=] { BuyStar(panel, equip, win); });
    panel.Find("bot/autoBtn").OnClick([=] {
        ChooseFirstFeeds(*equip);
        // The selection has to be kept, or the redraw would clear the pieces just chosen.
        Equip_starup_panel(equip, win, true);
    });
    BindCheats(panel, equip, win);
}

}  // namespace ViewHome
