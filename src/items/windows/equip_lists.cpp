/*
 * Binds filter and sort controls, and fills the cards, comparison columns and worn slots of
 * equipment windows. The filter lives in the screen's state: the panel's switches edit its star
 * and rarity lists in place, and nothing here redraws a list until the caller's action runs on the
 * way back. ShowPiece is the shared step that fills a card, and the comparison builds on it for
 * both of its columns.
 */
#include "items/windows/equip_lists.h"

#include <algorithm>
#include <vector>

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "heroes/equip_slots.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace {

constexpr float kEmptySlotAlpha = 0.5f;

void ShowColumn(const Node& column, const Ref<Equipment>& piece, const char* button_key) {
    ShowPiece(column, piece);
    column.Find("none").SetActive(!piece);
    column.Find("line/equipBtn").SetActive(piece != nullptr).SetText(Language::Get(button_key));
}

}  // namespace

EquipFilter& ScreenEquipFilter() { return ScreenState<EquipFilter>(); }

void BindFilterSwitches(const Node& switches, std::vector<int>& chosen) {
    for (const Node& button : switches.Children()) {
        // A button whose name is not a number counts as 0.
        const int value = ParseInt(button.Name()).value_or(0);
        // The list is captured by reference, so the same closure draws the switch now and again
        // after each toggle.
        const auto mark = [button, value, &chosen] { ShowOnOff(button, std::ranges::count(chosen, value) > 0); };
        mark();
        button.OnClick([mark, value, &chosen] {
            ToggleIn(chosen, value);
            mark();
        });
    }
}

void ShowFilterInUse(const Node& button, bool in_use) {
    button.SetSprite(in_use ? "UI/button_green" : "UI/button_violet");
}

void Equip_filter_panel(const Action& on_back) {
    const Node panel = FindWindow("filter_panel").Show();
    BindFilterSwitches(panel.Find("star"), ScreenEquipFilter().equip_star);
    BindFilterSwitches(panel.Find("rare"), ScreenEquipFilter().equip_rare);
    panel.Find("clear").OnClick([on_back] {
        ScreenEquipFilter().ClearGrades();
        // Opening the panel again binds the switches anew, which draws them all as off after the
        // lists were emptied.
        Equip_filter_panel(on_back);
    });
    panel.Find("BackBtn").OnClick([on_back] { Run(on_back); });
}

void BindFilterAndSort(const Node& tools, const Action& redraw, const Action& on_filtered) {
    // Sorting runs `redraw` in either case; only leaving the filter panel can take the other
    // action.
    const Action on_back = on_filtered ? on_filtered : redraw;
    const EquipFilter& filter = ScreenEquipFilter();
    const Node button = tools.Find("equip_filter").OnClick([on_back] { Equip_filter_panel(on_back); });
    // The colour is worked out once, while binding, so the button changes only when the caller
    // binds the tools again. One chosen star or one chosen rarity is enough to light it.
    ShowFilterInUse(button, !filter.equip_star.empty() || !filter.equip_rare.empty());
    tools.Find("equip_sort").SetText(Language::Get(SortsEquipmentByRarity() ? "info_64" : "info_65")).OnClick([redraw] {
        ToggleEquipSort();
        Run(redraw);
    });
}

void ShowPiece(const Node& card, const Ref<Equipment>& piece) {
    ViewManager::PresentItemHelper(piece, card.Find("ItemBlock"));
    ViewManager::Equip_data_status(piece, card.Find("Status"));
    ViewManager::Equip_data_entry(piece, card.Find("Entry/Viewport/Content"));
}

void ShowComparison(const Node& page, const Ref<Equipment>& worn, const Ref<Equipment>& chosen) {
    const Node before = page.Find("basicinfo/before");
    const Node after = page.Find("basicinfo/after");
    ShowColumn(before, worn, "unfit");
    // The label depends on what is worn: with a piece in the slot the button reads "info_210",
    // with an empty slot "info_141".
    ShowColumn(after, chosen, worn ? "info_210" : "info_141");
    // Comes after both columns are filled, since it works on their "Status" nodes. With nothing
    // chosen there is nothing to compare.
    if (chosen) ViewManager::EquipCompareStatus(before.Find("Status"), after.Find("Status"));
}

void ShowWornSlot(const Node& block, int slot, const Ref<Equipment>& piece, const Action& on_tap) {
    ViewManager::PresentItemHelper(piece, block);
    const Node icon = block.Find("Icon").SetAlpha(piece ? 1 : kEmptySlotAlpha);
    // An empty slot borrows the picture for its number, so slot 2 shows "UI/equip_2" at half
    // opacity.
    if (!piece) icon.Show().SetSprite("UI/equip_" + NumberText(slot));
    block.TryFind("Lock").SetActive(!IsSlotOpen(slot));
    block.OnClick([slot, on_tap] {
        // Asked again at the tap rather than captured, so a slot that opened after it was drawn
        // responds at once.
        if (IsSlotOpen(slot)) return Run(on_tap);
        ViewManager::PopUpMessage(Format("{0} {1}", Language::Get("unlock_cat_lvl"), kOffHandCompanionLevel));
    });
}
