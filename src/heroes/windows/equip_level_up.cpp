/*
 * Runs the panel in which one piece of equipment eats others to gain experience. Drawing it lists
 * the candidates, and a tap toggles a piece in the selection behind equipFeeds(); the helper then
 * works out price, bar and reachable level from that same selection. The feed button asks first
 * when a rare piece is chosen, then changes the records, plays the animation and redraws from the
 * animation's callback. The selection belongs to the screen and not to the panel, so it has to be
 * cleared once its pieces are used up.
 */
#include <algorithm>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "devtools/progress_cheats.h"
#include "devtools/windows/cheat_rows.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/equip_experience.h"
#include "heroes/windows/equip_animations.h"
#include "heroes/windows/equip_panel_parts.h"
#include "heroes/windows/equip_panels.h"
#include "items/home_bag.h"
#include "items/windows/equip_lists.h"
#include "shell/prices.h"
#include "shell/widgets/self_adap_content.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

double ExpNeed(const Equipment& equip) { return EquipManager::Exp_need(equip.E_level, equip.E_Class); }

/// Shows what the selection would cost and bring.
void Equip_lvlup_helper(const Node& panel, const Equipment& equip) {
    const Meal meal = MealOf(equipFeeds());
    const double exp = equip.E_exp + meal.exp;
    const Node bar = panel.Find("LevelInfo/exp_bar");
    bar.SetText(Format("{0:S} {1:F0}/{2:F0}", Language::Get("exp"), exp, ExpNeed(equip)));
    // With nothing chosen the preview has no width, even if the piece already holds experience.
    // The cap keeps it inside the track: with 200 needed and 50 held, a meal of 100 fills 0.75 of
    // the width, and a meal of 400 fills 1.0, not 2.25.
    const double share = meal.pieces > 0 ? std::min(exp / ExpNeed(equip), 1.0) : 0;
    bar.Find("Track/pre").SetWidth(static_cast<float>(bar.Size().x * share));

    const int level = GameManager::Equip_lvl_up_to(equip, equipFeeds());
    panel.Find("LevelInfo/next").SetActive(level > equip.E_level).SetText(NumberText(level));
    ShowPrice(panel.Find("bot/cost/coin"), Currency::Coin, meal.price);
    ShowAvailable(panel.Find("bot/lvlBtn"), meal.pieces > 0);
    panel.Find("ScrollView/Title").SetText(Language::Get("info_138") + Format("({0:N0})", equipFeeds().size()));
}

EquipFeeds Candidates(const Ref<Equipment>& equip) {
    // A copy, so that opening it to every position leaves the screen's own filter as the player
    // set it.
    EquipFilter filter = ScreenEquipFilter();
    filter.position = EquipFilter::kAnyPosition;
    EquipFeeds pieces = ListEquipment(DataManager::data().equipInventory, filter);
    // The piece being improved comes from the same inventory and must not be offered as its own
    // food.
    std::erase(pieces, equip);
    return pieces;
}

void Feed(const Node& panel, const Ref<Equipment>& equip, const Node& win) {
    if (!GameManager::LevelUpEquip(equip, equipFeeds())) return;
    EquipAnimationStart(panel.Find("ScrollView"), panel.Find("basicinfo/ItemBlock"), *equip, [=] {
        // The pieces just eaten must not stay chosen, even where the window was closed meanwhile.
        equipFeeds().clear();
        // With the window closed, RedrawHost would open it again, so the panel is just put away.
        if (!panel.IsVisible()) {
            panel.Hide();
            return;
        }
        // The host goes first, because redrawing the bag closes its detail; the panel is then
        // opened over the fresh window.
        RedrawHost(win);
        Equip_lvlup_panel(equip, win, true);
    });
}

// One chosen piece above the last plain rarity is enough to bring up the question. Feed runs from
// its yes, and until then nothing has changed.
void FeedIfSure(const Node& panel, const Ref<Equipment>& equip, const Node& win) {
    const auto is_rare = [](const Ref<Equipment>& piece) { return piece->E_Class > HomeBag::kLastPlainRarity; };
    if (std::ranges::none_of(equipFeeds(), is_rare)) return Feed(panel, equip, win);
    ViewManager::PopUpYesOrNo(Language::GetWithCommas("rare_alarm"), [=] { Feed(panel, equip, win); });
}

// Adds to what was tapped by hand, and the IsFeed test keeps a piece from entering twice. The
// refill redraws the cells, whose marks are read from the selection.
void SelectAll(const Node& panel, const EquipFeeds& candidates) {
    for (const Ref<Equipment>& piece : candidates)
        if (!IsFeed(piece)) equipFeeds().push_back(piece);
    RecycledList(panel.Find("ScrollView")).Refill();
}

}  // namespace

void Equip_lvlup_panel(const Ref<Equipment>& equip, const Node& win, bool refresh) {
    if (refresh) {
        // Cleared before Candidates reads the filter and before the cells read their marks, or the
        // list would be drawn from the old choices.
        equipFeeds().clear();
        ScreenEquipFilter().ClearGrades();
    }
    const Node panel = win.Find("LvlUpPanel").Show();
    ShowPiece(panel.Find("basicinfo"), equip);
    panel.Find("LevelInfo/lvl").SetText(ViewManager::Color_string(NumberText(equip->E_level)));
    SetBar(panel.Find("LevelInfo/exp_bar"), equip->E_exp / ExpNeed(*equip));

    // The list is copied into the button's closure below, so choosing all takes the pieces that
    // this drawing has listed.
    const EquipFeeds candidates = Candidates(equip);
    ListFeeds(panel, candidates, [=](const Ref<Equipment>& piece) {
        ToggleIn(equipFeeds(), piece);
        Equip_lvlup_helper(panel, *equip);
    });
    // Needed after every drawing and not just after taps, since a kept selection has to show its
    // price and an empty one has to disable the button.
    Equip_lvlup_helper(panel, *equip);

    BindBackToDetail(panel, equip, win);
    panel.Find("bot/lvlBtn").OnClick([=] { FeedIfSure(panel, equip, win); });
    panel.Find("bot/autoBtn").OnClick([=] {
        SelectAll(panel, candidates);
        Equip_lvlup_helper(panel, *equip);
    });
    BindCheatRow(panel, kCheatLevels, [equip, win](int levels) {
        GameManager::AddEquipLvl(*equip, levels);
        Equip_lvlup_panel(equip, win, true);
    });
    // Both callbacks pass false, so the grade filters survive the redraw. Just the second one
    // drops the selection.
    const auto redraw = [=] { Equip_lvlup_panel(equip, win, false); };
    BindFilterAndSort(panel.Find("ScrollView"), redraw, [redraw] {
        equipFeeds().clear();
        redraw();
    });
}

}  // namespace ViewHome
