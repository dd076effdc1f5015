/*
 * Keeps the selection of pieces to feed and draws the list in which it is made, for both the
 * level-up and the star-up panel. There is one selection for the screen, so a panel opened afresh
 * has to clear what the other left in it. A tap runs the panel's callback first and then reads the
 * selection again for the mark.
 */
#include "heroes/windows/equip_panel_parts.h"

#include <algorithm>

#include "engine/base/state.h"
#include "heroes/windows/equip_panels.h"
#include "heroes/windows/status.h"
#include "items/windows/bag.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"

namespace ViewHome {
namespace {

struct FeedSelection {
    EquipFeeds pieces;
};

}  // namespace

EquipFeeds& equipFeeds() { return ScreenState<FeedSelection>().pieces; }

bool IsFeed(const Ref<Equipment>& piece) { return std::ranges::find(equipFeeds(), piece) != equipFeeds().end(); }

void ListFeeds(const Node& panel, const EquipFeeds& candidates,
               const std::function<void(const Ref<Equipment>&)>& on_tap) {
    const Node list = panel.Find("ScrollView");
    PresentList(list, candidates, [on_tap](const Node& cell, const Ref<Equipment>& piece) {
        ViewManager::PresentItemHelper(piece, cell);
        const Node mark = cell.Find("Select").SetActive(IsFeed(piece));
        cell.OnClick([on_tap, mark, piece] {
            on_tap(piece);
            // Read back instead of flipped, because the callback may refuse the piece, as the
            // star-up panel does once enough are chosen.
            mark.SetActive(IsFeed(piece));
        });
    });
    list.Find("Hint").SetActive(candidates.empty());
}

void BindBackToDetail(const Node& panel, const Ref<Equipment>& equip, const Node& win) {
    panel.Find("BackBtn").OnClick([=] {
        panel.Hide();
        Show_equip_detail(equip, win);
    });
}

void RedrawHost(const Node& win) {
    // A window of any other name is taken to be the bag.
    if (win.Name() == "StatusWindow") return OpenStatusWindow(false);
    OpenItemPanel("Equip");
}

}  // namespace ViewHome
