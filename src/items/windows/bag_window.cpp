/*
 * Runs the grid, tabs and selection that the bag windows share, leaving contents, details and the
 * sale itself to the subclass. Each Draw reads the contents afresh, leaves delete mode, records
 * what the tab lists in listed_ and turns it into fillers, one per cell, which paint the cells of
 * the recycled list. In delete mode taps change selection_, which the fillers read for their
 * marks, and a confirmed sale ends in another Draw. The layout's actions reach a bag only once
 * Open has stored it for Shown.
 */
#include "items/windows/bag_window.h"

#include <utility>

#include "core/language.h"
#include "core/notices.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "items/inventory.h"
#include "items/windows/equip_lists.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"

namespace {

constexpr float kTabPitch = 282;

// Cells are reused, so an empty one has to shed the click and the selection mark of the thing it
// showed before.
void FillEmptyCell(const Node& cell) {
    ViewManager::PresentGeneralItem("Empty", 0, cell);
    cell.ClearClicks().SetInteractable(false).Find("Select").Hide();
    cell.TryFind("scroll").Hide();
}

struct ShownBag {
    BagWindow* bag = nullptr;
};

template <class Thing>
std::string TabLabel(const BagWindow::Pocket<Thing>& pocket) {
    return Format("{0}({1})", pocket.title, pocket.things.size());
}

}  // namespace

Node BagWindow::Window() { return FindWindow("ItemWindow"); }

BagWindow* BagWindow::Shown() { return ScreenState<ShownBag>().bag; }

void BagWindow::Open(BagTab tab) {
    ScreenState<ShownBag>().bag = this;
    Window().Show().Find("ConfirmPanel").Hide();
    // Cleared before Draw, which lists the equipment through this filter.
    ScreenEquipFilter() = {};
    Draw(tab);
}

void BagWindow::Draw(BagTab tab, ListStart start) {
    const Node window = Window();
    const Contents contents = ReadContents();
    // Set early, because ShowTabs, ShowHeader and a later Redraw go by it.
    curPanel = tab;
    for (const char* detail : {"ItemDetailPanel", "EquipDetailPanel"}) window.Find(detail).Hide();
    EndDeleteMode();
    ShowTabs(contents);
    ShowHeader();

    listed_ = {};
    Fillers cells;
    if (tab == BagTab::Equip) {
        // The filter goes first and the cut to the cell count second, so pieces beyond the
        // capacity can still come into view under a filter.
        listed_.deleteEquips = contents.equips.InSight(ListEquipment(contents.equips.things, ScreenEquipFilter()));
        cells = CellsFor(listed_.deleteEquips, contents.equips);
    } else {
        const Pocket<Item>& pocket = tab == BagTab::Item ? contents.items : contents.specials;
        listed_.deleteItems = pocket.InSight(pocket.things);
        cells = CellsFor(listed_.deleteItems, pocket);
    }
    PresentFillers(window.Find("ScrollView"), std::move(cells), start);
    FinishTab(tab, listed_.Count());
}

void BagWindow::ShowTabs(const Contents& contents) {
    const Node bar = Window().Find("NavBar");
    for (const BagTab tab : {BagTab::Equip, BagTab::Item, BagTab::Special}) {
        bar.Child(static_cast<int>(tab)).OnClick([this, tab] { Draw(tab); });
    }
    // Equip, Item and Special are 0, 1 and 2, which puts the focus at -282, 0 and 282.
    bar.Find("focus").SetAnchorX(kTabPitch * static_cast<float>(static_cast<int>(curPanel) - 1));
    bar.Find("Text1").SetText(TabLabel(contents.equips));
    bar.Find("Text2").SetText(TabLabel(contents.items));
    bar.Find("Text3").SetText(TabLabel(contents.specials));
}

void BagWindow::ShowHeader() {
    const Node header = Window().Find("header");
    const bool equipment = curPanel == BagTab::Equip;
    const bool special = curPanel == BagTab::Special;
    for (const char* tool : {"equip_pos", "equip_filter", "equip_sort"}) header.Find(tool).SetActive(equipment);
    header.Find("hint").SetActive(!equipment).SetText(Language::Get(special ? "bag_hint_special" : "bag_hint_items"));
    header.Find("slot").SetActive(!special);
    Window().Find("bot/sell").SetActive(!special);

    BindFilterAndSort(header, [this] { Draw(BagTab::Equip); });
    for (const Node& mark : header.Find("equip_pos/mask").Children()) {
        // The marks are named by position number; a name that is no number stands for any
        // position.
        const int position = ParseInt(mark.Name()).value_or(EquipFilter::kAnyPosition);
        mark.SetAlpha(position == ScreenEquipFilter().position ? 1 : 0);
    }
}

void BagWindow::Equip_pos_filter(int position) {
    ScreenEquipFilter().position = position;
    Draw(BagTab::Equip);
}

// Unless their number is fixed, the empty cells are the free room, so a piece that is filtered out adds none.
template <class Thing>
BagWindow::Fillers BagWindow::CellsFor(const std::vector<Ref<Thing>>& listed, const Pocket<Thing>& pocket) {
    Fillers cells;
    for (const Ref<Thing>& thing : listed) {
        cells.push_back([this, thing](const Node& cell) {
            cell.TryFind("scroll").Hide();
            FillCell(cell, thing);
            // Read when the cell is painted, not when the filler is made, so a Refill shows the
            // selection of that moment.
            cell.Find("Select").SetActive(selection_.Holds(thing));
            cell.OnClick([this, cell, thing] { Tap(cell, thing); }).SetInteractable(true);
        });
    }
    // With 50 cells, 30 pieces and 12 of them listed, a capped tab gets 38 empty cells and keeps
    // 50 in all, while an uncapped one gets 20, the true free room, and has 32.
    for (auto used = std::ssize(pocket.capped ? listed : pocket.things); used < pocket.cells; ++used)
        cells.push_back(FillEmptyCell);
    return cells;
}

void BagWindow::FillCell(const Node& cell, const Ref<Item>& stack) const {
    ViewManager::PresentItemHelper(stack, cell);
}

void BagWindow::FillCell(const Node& cell, const Ref<Equipment>& piece) const {
    ViewManager::PresentItemHelper(piece, cell);
}

template <class Thing>
void BagWindow::Tap(const Node& cell, const Ref<Thing>& thing) {
    if (!deleteMode) return OpenDetail(thing);
    selection_.Toggle(thing);
    cell.Find("Select").SetActive(selection_.Holds(thing));
    UpdateDeleteInfo();
}

void BagWindow::TurnOnDeleteMode() {
    deleteMode = true;
    selection_ = {};
    Window().Find("SellPanel").Show();
    // The button that led here now asks to sell; EndDeleteMode gives it its first meaning back.
    Window().Find("bot/sell").SetText(Language::Get("info_67")).OnClick([this] { DeleteBtnInBag(); });
    UpdateDeleteInfo();
}

void BagWindow::TurnOffDeleteMode() {
    EndDeleteMode();
    // Repaints the cells, whose marks would otherwise outlast the dropped selection.
    RecycledList(Window().Find("ScrollView")).Refill();
}

void BagWindow::EndDeleteMode() {
    deleteMode = false;
    selection_ = {};
    Window().Find("SellPanel").Hide();
    Window().Find("bot/sell").SetText(Language::Get("info_62")).OnClick([this] { TurnOnDeleteMode(); });
}

void BagWindow::Delete_select_all() {
    // What the filter or the cap left out is not in listed_ and so is not selected.
    selection_ = listed_;
    RecycledList(Window().Find("ScrollView")).Refill();
    UpdateDeleteInfo();
}

void BagWindow::UpdateDeleteInfo() const {
    const Node panel = Window().Find("SellPanel");
    panel.SetText(Format(Language::Get("info_68"), selection_.Count()));
    panel.Find("Price/num").SetText(NumberText(selection_.Price()));
}

void BagWindow::AskToDiscard(const DiscardChoice& choice) {
    if (choice.Count() == 0) return;
    const Node panel = Window().Find("ConfirmPanel").Show();
    panel.TryFind("AddSlot").Hide();
    const Node question = panel.Find("Discard").Show();
    question.Find("frame/Text").SetText(DiscardQuestion(choice));
    question.Find("frame/Price/num").SetText(NumberText(choice.Price()));
    // The choice is captured by value because it may refer to selection_, which Redraw empties
    // before the price is read again for the claim window.
    question.Find("yesbtn").OnClick([this, panel, choice] {
        Discard(choice);
        panel.Hide();
        Redraw();
        ViewManager::Show_claim_item({MakeItem(kCoinId, choice.Price())}, {});
    });
}

void WireBagWindow() {
    // The bag is looked up at each call, not here, so one registration serves whichever bag was
    // opened last, and with none the action does nothing.
    const auto on_shown = [](void (BagWindow::*operation)()) {
        return [operation] {
            if (BagWindow* bag = BagWindow::Shown()) (bag->*operation)();
        };
    };
    Actions::Register("Delete_select_all", on_shown(&BagWindow::Delete_select_all));
    Actions::Register("TurnOffDeleteMode", on_shown(&BagWindow::TurnOffDeleteMode));
    Actions::Register("Equip_pos_filter", [](int position) {
        if (BagWindow* bag = BagWindow::Shown()) bag->Equip_pos_filter(position);
    });
}
