/*
 * Fills the item window of a fight and passes the chosen stack to Set_item_target. A tap on a cell
 * only selects it and shows its details; the use button there closes the window and takes the
 * stack in hand. The quick items and the hero's status receive OpenBagOnBattle as their callback,
 * so the window can be rebuilt from current data.
 */
#include "dungeon_view/battle/choice/battle_bag.h"

#include "core/player_data.h"
#include "dungeon/quick_slots.h"
#include "dungeon_view/battle/action_bar.h"
#include "dungeon_view/battle/choice/skill_bar.h"
#include "dungeon_view/battle/quick_items.h"
#include "dungeon_view/panels/bag/hero_status.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

void ShowDetail(const Node& window, const Node& cell, const Ref<Item>& stack) {
    for (const Node& other : ListContent(window).Children()) other.Find("Select").SetActive(other == cell);
    const Node frame = window.Find("ItemDetailPanel").Show().Find("Frame");
    ViewManager::PresentItemDetail(*stack, frame);
    frame.Find("use").OnClick([window, stack] {
        // The window closes first, since the targets to be tapped next are on the page beneath it.
        window.Hide();
        Set_item_target(stack);
    });
}

}  // namespace

void OpenBagOnBattle() {
    // Whatever was in hand goes back first.
    ResetQuickUseBar();
    const Node window = FindWindow("DunItemWindow").Show();
    // A redraw replaces the cells, so details of an earlier choice must not stay open.
    window.Find("ItemDetailPanel").Hide();

    const std::vector<Ref<Item>> stacks = DungeonManager::GetBattleItems();
    FillList(ListContent(window), stacks, [window](const Node& cell, const Ref<Item>& stack) {
        ViewManager::PresentItemHelper(*stack, cell);
        cell.SetName(stack->id).OnClick([window, cell, stack] { ShowDetail(window, cell, stack); });
    });
    // Empty cells fill up the rest of the storage: 3 stacks in a storage of 8 get 5 of them, and a
    // full bag gets none.
    for (auto cells = std::ssize(stacks); cells < DataManager::data().dunBagStorage; ++cells) {
        ViewManager::PresentGeneralItem("Empty", 0, AddEntry(ListContent(window)).SetInteractable(false));
    }
    window.Find("Hint").SetTextKey(stacks.empty() ? "battle_bag_empty" : "battle_bag_hint");
    ShowQuickItemsInBag(window.Find("selectedItems"), OpenBagOnBattle);
    window.Find("status").OnClick([] { ShowHeroStatusInDungeon(OpenBagOnBattle); });
}

}  // namespace ViewDungeon
