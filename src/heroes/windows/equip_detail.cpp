/*
 * Fills the panel that shows one piece of equipment, with its growth, sale and comparison actions.
 * The panel has two faces, a single view and a comparison with the worn piece, and ShowComparePage
 * switches between them. Show_equip_detail binds the button that leads to CompareEquip, and
 * cancelling there returns to the single view without a redraw. Wearing or selling the piece
 * reopens the item list, as the bag has changed.
 */
#include <algorithm>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "heroes/equip_catalogue.h"
#include "heroes/upgrade_checks.h"
#include "heroes/wearing.h"
#include "heroes/windows/equip_panels.h"
#include "items/home_bag.h"
#include "items/windows/bag.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

void BindSale(const Node& panel, const Ref<Equipment>& equip) {
    // The panel of a worn piece has no such button.
    const Node button = panel.TryFind("sell");
    if (!button) return;
    button.Find("Price/num").SetText(NumberText(EquipManager::GetSellPrice(*equip)));
    button.OnClick([=] {
        // The sale runs in a callback, and the panel is left just when SellEquip reports success;
        // otherwise it stays open on the same piece.
        HomeBag::SellIfSure(equip->E_Class, [=] {
            if (!HomeBag::SellEquip(equip)) return;
            panel.Find("BackBtn").Press();
            OpenItemWindow("Equip");
        });
    });
}

// The two faces exclude each other: "Single" is active exactly when "Compare" and "Button" are
// not.
void ShowComparePage(const Node& panel, bool comparing) {
    panel.TryFind("Single").SetActive(!comparing);
    for (const char* part : {"Compare", "Button"}) panel.TryFind(part).SetActive(comparing);
}

/// As rolled, before level, stars and runestones; 0 without such a line.
double RolledValue(const Ref<Equipment>& piece, AttrType attr) {
    // An empty slot counts as 0 for each attribute, so a comparison with it shows the candidate's
    // full values as gains.
    if (!piece) return 0;
    const auto line = std::ranges::find(piece->E_AttributeList, attr, &Attr::id);
    return line == piece->E_AttributeList.end() ? 0 : line->num;
}

void CompareAttribute(const Node& table, AttrType attr, const Ref<Equipment>& worn, const Ref<Equipment>& equip) {
    // The attribute's numeric value picks the child in all three columns, so the rows in the scene
    // must follow the order of AttrType.
    const int row = static_cast<int>(attr);
    const double before = RolledValue(worn, attr);
    const double after = RolledValue(equip, attr);
    table.Find("before").Child(row).SetText(NumberText(before));
    table.Find("after").Child(row).SetText(NumberText(after));
    // From 12 to 15 the "+" shows, from 15 to 12 the "-"; equal values hide the arrow altogether.
    const Node arrow = table.Find("arrow").Child(row).SetActive(before != after);
    arrow.Find("+").SetActive(after > before);
    arrow.Find("-").SetActive(after < before);
}

}  // namespace

void Show_equip_detail(const Ref<Equipment>& equip, const Node& win) {
    const Node panel = win.Find("EquipDetailPanel");
    // A call for a panel that is already open redraws it without playing the opening again.
    if (!panel.IsActive()) PopOpen(panel);
    // Showing the piece counts as having seen it, so its mark for new pieces goes out.
    equip->newdot = false;
    // The panel is reused and may have been left in the comparison.
    ShowComparePage(panel, false);

    const Node frame = panel.Find("Frame");
    ViewManager::PresentEquipDetail(equip, frame);
    // These handlers capture by value, so they hold their own equip and win after this call's
    // reference parameters are gone.
    frame.Find("lvlBtn").OnClick([=] { Equip_lvlup_panel(equip, win, true); });
    frame.Find("starBtn").OnClick([=] { Equip_starup_panel(equip, win, false); });
    frame.Find("runestoneEnhanceBtn").OnClick([=] { Show_equip_runstone_enchance_detail(equip, win); });
    frame.TryFind("lvlBtn/reddot").SetActive(GameManager::Can_lvl_up_equip(*equip));
    frame.TryFind("starBtn/reddot").SetActive(GameManager::Can_star_up_equip(*equip));
    // The piece's position is passed as the index of the slot to compare with.
    panel.TryFind("Single/compareBtn").OnClick([equip] { CompareEquip(equip, equip->E_pos); });
    BindSale(panel, equip);
}

void CompareEquip(const Ref<Equipment>& equip, int pos) {
    // Found by its path instead of being passed in, so the item window has to exist when this is
    // called.
    const Node panel = FindWindow("ItemWindow/EquipDetailPanel");
    const Node page = panel.Find("Compare");
    const Ref<Equipment> worn = DataManager::CurHero().equipOnBody[pos];
    ShowComparePage(panel, true);
    page.Find("frame/Title").SetText(Language::Get("equip"));
    ViewManager::PresentItemHelper(worn, page.Find("worn"));
    ViewManager::PresentItemHelper(equip, page.Find("chosen"));
    for (const AttrType attr : kAttrTypes) CompareAttribute(page.Find("BasicStatus"), attr, worn, equip);

    panel.Find("Button/cancel").OnClick([panel] { ShowComparePage(panel, false); });
    // The label depends on whether the slot holds a piece to exchange or is empty.
    panel.Find("Button/ExchangeBtn").SetText(Language::Get(worn ? "info_210" : "info_141")).OnClick([equip, pos] {
        // WearEquip moves the replaced piece into the bag, so the list is opened afterwards to
        // include it.
        GameManager::WearEquip(equip, pos);
        OpenItemPanel("Equip");
    });
}

}  // namespace ViewHome
