/*
 * Runs the window in which a slot's worn piece is compared with a candidate from the bag and
 * exchanged for it. A page is a small value that is not altered: each tap makes or copies a page
 * and draws it again, which rebinds the list and the buttons. The worn piece is read from the hero
 * at each drawing, while the filter is shared with the screen and outlasts a page.
 */
#include "core/player_data.h"
#include "heroes/equip_slots.h"
#include "heroes/power_index.h"
#include "heroes/wearing.h"
#include "heroes/windows/equip_panels.h"
#include "heroes/windows/status.h"
#include "items/windows/bag.h"
#include "items/windows/equip_lists.h"
#include "shell/item_slots.h"
#include "shell/widgets/self_adap_content.h"

namespace ViewHome {
namespace {

/// One drawing of the change window. Its handlers hold copies.
struct ChangePage {
    // An index into the hero's equipOnBody; PositionOfSlot turns it into the position that pieces
    // are filtered by.
    int pos;
    Node win;
    // Null while no candidate is chosen.
    Ref<Equipment> toequip;

    Node Panel() const { return win.Find("ChangeEquip"); }
    // Looked up each time instead of stored, so a redraw after WearEquip shows the new state.
    Ref<Equipment> Worn() const { return DataManager::CurHero().equipOnBody[pos]; }
    ChangePage Choosing(const Ref<Equipment>& piece) const { return {pos, win, piece}; }

    void Draw(ListStart start) const;
    void ListCandidates(ListStart start) const;
    void BindButtons() const;
};

void ChangePage::Draw(ListStart start) const {
    ShowComparison(Panel().Show(), Worn(), toequip);
    ListCandidates(start);
    BindButtons();
}

void ChangePage::ListCandidates(ListStart start) const {
    // A copy, so that narrowing it to this slot leaves the shared filter alone.
    EquipFilter filter = ScreenEquipFilter();
    filter.position = PositionOfSlot(pos);
    const std::vector<Ref<Equipment>> pieces = ListEquipment(DataManager::data().equipInventory, filter);
    // Holds the page by value, since the list may fill cells after this page object is gone.
    const auto fill = [page = *this](const Node& cell, const Ref<Equipment>& piece) {
        const Ref<Equipment> worn = page.Worn();
        const bool chosen = piece == page.toequip;
        ViewManager::PresentItemHelper(piece, cell);
        cell.Find("Select").SetActive(chosen);
        // Marks any candidate for an empty slot, and otherwise just those with a higher power than
        // the worn piece.
        cell.Find("reddot").SetActive(!worn ||
                                      DataManager::Get_equip_power(piece) > DataManager::Get_equip_power(worn));
        // A tap on the chosen piece drops the choice. The list keeps its scroll position, so the
        // tapped cell stays in view.
        cell.OnClick([next = page.Choosing(chosen ? nullptr : piece)] { next.Draw(ListStart::WhereItWas); });
    };
    PresentList(Panel().Find("ScrollView"), pieces, fill, start);
    Panel().Find("ScrollView/Hint").SetActive(pieces.empty());
}

void ChangePage::BindButtons() const {
    const Node panel = Panel();
    // Captured in place of `this`, which is often a temporary, as in Choosing(nullptr).Draw().
    const ChangePage page = *this;
    panel.Find("basicinfo/before/line/equipBtn").OnClick([page] {
        GameManager::WearEquip(nullptr, page.pos);
        page.Draw(ListStart::Top);
    });
    panel.Find("basicinfo/after/line/equipBtn").OnClick([page] {
        GameManager::WearEquip(page.toequip, page.pos);
        // The choice is dropped because a piece that has been put on is no longer in the bag. It
        // is dropped after a refusal too.
        page.Choosing(nullptr).Draw(ListStart::Top);
    });
    panel.Find("BackBtn").OnClick([page] {
        page.Panel().Hide();
        OpenItemPanel("Equip");
        OpenStatusWindow();
    });
    // A new filter may hide the chosen piece; a new order does not.
    BindFilterAndSort(
        panel.Find("ScrollView"), [page] { page.Draw(ListStart::Top); },
        [page] { page.Choosing(nullptr).Draw(ListStart::Top); });
}

}  // namespace

void Equip_change(int pos, const Node& win, const Ref<Equipment>& toequip, bool refresh) {
    // Clears the grades in the shared filter itself, so the choice of grades is gone for later
    // drawings as well.
    if (refresh) ScreenEquipFilter().ClearGrades();
    ChangePage{pos, win, toequip}.Draw(ListStart::Top);
}

}  // namespace ViewHome
