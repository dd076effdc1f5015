/*
 * Fills one shared panel with things won or made and arranges its buttons. ShowResults resets the
 * panel on each call, with the list cleared, "DoubleBtn" hidden and "OkBtn" back at 0, so
 * OfferSecondResult has to come after it, on the panel it returns. A sweep uses the same path,
 * with the return to its dream as the closing action.
 */
#include "home/results_panel.h"

#include "core/game_data.h"
#include "dungeon/dreams.h"
#include "home/dream_map.h"
#include "items/bag_room.h"
#include "shell/canvases.h"
#include "shell/reward_list.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

/// How far "OkBtn" steps aside for "DoubleBtn".
constexpr float kButtonOffset = 220;
/// Three rows of slots with their names; a longer list scrolls.
constexpr float kTallestList = 788;

}  // namespace

Node ShowResults(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips, bool bag_full,
                 const Action& on_ok) {
    const Node panel = PopOpen(FindWindow("ClaimItemPanel"));
    panel.Find("Title/info").SetActive(bag_full);
    const Node list = ClearList(ListContent(panel));
    AddRewards(list, items);
    AddRewards(list, equips);
    FitListHeight(panel.Find("ScrollView"), kTallestList);
    panel.Find("DoubleBtn").Hide();
    panel.Find("OkBtn").Show().SetAnchorX(0).OnClick([panel, on_ok] {
        // Hidden before the action runs, so an action that opens this same panel again is not
        // undone.
        panel.Hide();
        Run(on_ok);
    });
    return panel;
}

void OfferSecondResult(const Node& panel, const Action& on_taken) {
    panel.Find("OkBtn").SetAnchorX(-kButtonOffset);
    panel.Find("DoubleBtn").Show().SetAnchorX(kButtonOffset).OnClick(on_taken);
}

void ReturnToDreamDetail() {
    const std::string dream_id = GameManager::data().dreamID;
    // When the id names no dream, the tap on "OkBtn" simply closes the panel.
    if (DungeonManager::HasDream(dream_id)) OpenDreamDetail(dream_id);
}

void ShowInstantClearResult(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips) {
    ShowResults(items, equips, MayOverflowBag(items.size(), equips.size()), ReturnToDreamDetail);
}

}  // namespace ViewHome
