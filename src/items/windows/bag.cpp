/*
 * Gives the shared bag window its home form: the tabs are filled from the player data, and the
 * header adds capacity, the sale of more slots and the marks for new things. OpenItemWindow opens
 * the HomeBagWindow kept in the screen state; from then on BagWindow drives it, calling
 * ReadContents and FinishTab on each draw and OpenDetail or Discard on taps. Buying slots or
 * selling changes the player data first, and a redraw then reads it back.
 */
#include "items/windows/bag.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"
#include "heroes/windows/equip_panels.h"
#include "home/home_page.h"
#include "items/home_bag.h"
#include "items/inventory.h"
#include "items/windows/bag_window.h"
#include "items/windows/equip_lists.h"
#include "items/windows/item_sale.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr int kFewestSpecialCells = 4;

// Any other name, so also "Equip", gives the equipment tab.
BagTab TabNamed(const std::string& name) {
    if (name == "Item") return BagTab::Item;
    return name == "Special" ? BagTab::Special : BagTab::Equip;
}

std::string TabTitle(const char* key) { return ReplaceByLanguage::GetValue(ReplaceByLanguage::KeyList::Home, key); }

// A reference, so that BuySlots can be handed the field itself. Meant for Equip and Item: Special
// would get the equipment's capacity.
int& CapacityOf(BagTab tab) {
    return tab == BagTab::Item ? DataManager::data().itemStorage : DataManager::data().equipStorage;
}

class HomeBagWindow : public BagWindow {
    Contents ReadContents() const override;
    void FinishTab(BagTab tab, int listed) override;
    void OpenDetail(const Ref<Item>& stack) override;
    void OpenDetail(const Ref<Equipment>& piece) override;
    void Equip_pos_filter(int position) override;
    std::string DiscardQuestion(const DiscardChoice& choice) const override;
    void Discard(const DiscardChoice& choice) override { HomeBag::Discard(choice); }

    void ShowCapacity(BagTab tab, int listed);
    void AddSlotInBag(BagTab tab);
};

BagWindow::Contents HomeBagWindow::ReadContents() const {
    const DataManager::Data& player = DataManager::data();
    // The order must be that of Contents. The first two tabs are capped, so 60 things in 50 slots
    // fill 50 cells; specials are not, so 2 of them show 4 cells and 6 show 6.
    return {{TabTitle("key_611"), player.equipInventory, player.equipStorage, true},
            {TabTitle("key_612"), player.ItemInventory, player.itemStorage, true},
            {TabTitle("key_613"), HomeBag::ListSpecials(), kFewestSpecialCells}};
}

void HomeBagWindow::FinishTab(BagTab tab, int listed) {
    const Node marks = Window().Find("NavBar/line");
    marks.Find("newdot1").SetActive(DataManager::IfHaveNewEquip());
    marks.Find("newdot2").SetActive(DataManager::IfHaveNewItem());
    marks.Find("newdot3").SetActive(DataManager::IfHaveNewSpItem());
    Window()
        .Find("ConfirmPanel/Discard/frame/mask/ca")
        .SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    if (tab != BagTab::Special) ShowCapacity(tab, listed);
}

void HomeBagWindow::ShowCapacity(BagTab tab, int listed) {
    const bool filtered = tab == BagTab::Equip && ScreenEquipFilter().IsOn();
    // Counts the whole inventory, so things beyond the capacity, which have no cell, still show in
    // a figure such as 60/50.
    const size_t held =
        tab == BagTab::Item ? DataManager::data().ItemInventory.size() : DataManager::data().equipInventory.size();
    const Node label = Window().Find("header/slot");
    label.SetText(filtered ? Format("{0}{1}", Language::Get("info_135"), listed)
                           : Language::Get("slot") + Format(" {0:D}/{1:D}", held, CapacityOf(tab)));
    // Under a filter the label counts matches instead of room, so the button for more slots goes
    // away.
    label.Find("btn").SetActive(!filtered).OnClick([this, tab] { AddSlotInBag(tab); });
}

void HomeBagWindow::AddSlotInBag(BagTab tab) {
    const Node panel = Window().Find("ConfirmPanel").Show();
    // The sale question shares this panel, so whichever opens hides the other.
    panel.Find("Discard").Hide();
    const Node question = panel.Find("AddSlot").Show();
    question.Find("frame/Text")
        .SetText(Format("{0:S} {1:N0} {2:S}\n{3:S} +{4}", Language::Get("spend"), HomeBag::SlotPrice(CapacityOf(tab)),
                        Language::Get(kCoinId), Language::Get("slot"), HomeBag::kSlotsPerPurchase));
    question.Find("yesbtn").OnClick([this, tab, panel] {
        // Without enough coins the question stays open; after a purchase the redraw brings the new
        // cells and capacity.
        if (!HomeBag::BuySlots(CapacityOf(tab))) return ViewManager::PopUpMessage(Language::Get("no_coin"));
        panel.Hide();
        Redraw();
    });
}

void HomeBagWindow::OpenDetail(const Ref<Item>& stack) {
    const Node panel = PopOpen(Window().Find("ItemDetailPanel"));
    // Opening the detail is what marks the stack as seen.
    stack->newdot = false;
    ViewManager::PresentItemDetail(*stack, panel.Find("Frame"));
    OfferItemSale(panel, stack);
}

void HomeBagWindow::OpenDetail(const Ref<Equipment>& piece) {
    Show_equip_detail(piece, Window());
    Window().Find("EquipDetailPanel/Frame/equip").OnClick([piece] {
        Equip_change(piece->E_pos, Window(), piece, true);
    });
}

// A second tap on a position lifts the filter.
void HomeBagWindow::Equip_pos_filter(int position) {
    // With 3 filtered, a tap on 3 asks for any position and a tap on 4 for 4. The base method
    // stores the choice and redraws.
    BagWindow::Equip_pos_filter(position == ScreenEquipFilter().position ? EquipFilter::kAnyPosition : position);
}

std::string HomeBagWindow::DiscardQuestion(const DiscardChoice& choice) const {
    std::string question = Format(Language::Get("info_70"), choice.Count()) + "\n";
    if (choice.HasRarityAbove(HomeBag::kLastPlainRarity)) question += Language::Get("info_72") + "\n";
    return question + Format(Language::Get("info_289"), choice.Price()) + "\n" + Language::Get("info_73");
}

}  // namespace

void OpenItemWindow(const std::string& panel, const Action& back) {
    FindWindow("Header").Hide();
    ShowHeaderShop(false);
    ScreenState<HomeBagWindow>().Open(TabNamed(panel));
    ViewManager::UpdateAllTagUI();
    FindWindow("ItemWindow/BackBtn").OnClick([back] { Run(back); });
}

void OpenItemPanel(const std::string& type) {
    // Unlike Open, this neither shows the window nor resets the filter, and it leaves Shown as it
    // was.
    ScreenState<HomeBagWindow>().Draw(TabNamed(type), ListStart::WhereItWas);
}

}  // namespace ViewHome

void WireBag() {
    WireBagWindow();
    Actions::Register("Multi_sell_adjust", ViewHome::Multi_sell_adjust);
}
