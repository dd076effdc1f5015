/*
 * Shows the gem shop as two tabs, materials and equipment packs, in one window. OpenShopPanel
 * updates the purse display and fills the chosen tab from the current stock, so it serves as first
 * drawing, as tab switch and as redraw. The buy buttons just call ShopManager, and a redraw asked
 * for through ShopView comes back to OpenShopPanel.
 */
#include "economy/windows/shop_window.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "economy/shop_stock.h"
#include "economy/shopping.h"
#include "economy/windows/gem_offers.h"
#include "home/page_parts.h"
#include "home/red_dot_checks.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using ShopManager::Shop;

Node Window() { return FindWindow("ShopWindow"); }

/// A refresh that fails is used up all the same, so the price is written anew after every press.
void ShowRefreshButton() {
    const Node button = Window().Find("bot/Refresh").Show().OnClick([] {
        ShopManager::RefreshMaterials();
        ShowRefreshButton();
    });
    // A refresh count of 0 marks the next one as the ad's; after that the gem price shows for as
    // long as a refresh is left.
    const bool for_ad = ShopManager::RefreshesUsed(Shop::Materials) == 0;
    const bool any_left = ShopManager::HasRefreshLeft(Shop::Materials);
    button.Find("Ad").SetActive(for_ad);
    button.Find("Spent").SetActive(!any_left);
    ShowPrice(button.Find("Price").SetActive(any_left && !for_ad), Currency::Gem,
              ShopManager::RefreshPrice(Shop::Materials));
    ShowAvailable(button, any_left, "green");
}

void ShowMaterials() {
    const ShopManager::Data& shop = ShopManager::data();
    if (shop.matshop_items.empty()) ShopManager::Refresh_matshop();
    const Node offers = ClearList(TurnShopTo(Window(), false));
    // matshop_items, mat_costs, mat_storage and mat_IDs run in parallel: index i is the same offer
    // in all four.
    for (int i = 0; i < std::ssize(shop.matshop_items); ++i) {
        const Node offer = AddEntry(offers);
        const Node slot = offer.Find("card/ItemBlock");
        ViewManager::PresentItemHelper(shop.matshop_items[i], slot);
        // The id is copied, since the stock may be replaced by a refresh before the tap.
        slot.OnClick([id = shop.matshop_items[i]->id] { ViewManager::Pop_item_info(ItemOf(id, 1)); });
        ShowGemOffer(offer, shop.mat_costs[i], shop.mat_storage[i], ShopManager::MatdataDict()[shop.mat_IDs[i]].stock,
                     [i] { ShopManager::BuyMaterialOffer(i); });
    }
    Window().Find("Info/title").SetTextKey("info_96");
    ShowRefreshButton();
}

void ShowPacks() {
    const Node offers = TurnShopTo(Window(), true);
    // The packs are fixed children of the panel, not cloned entries, so it must hold at least
    // kEquipPacks of them.
    for (int i = 0; i < ShopManager::kEquipPacks; ++i) {
        ShowGemOffer(offers.Child(i), ShopManager::EquipPackPrice(i), DataManager::data().Shop_equip.at(i),
                     ShopManager::kEquipPackStock, [i] { ShopManager::BuyEquipPack(i); });
    }
    Window().Find("Info/title").SetTextKey("info_97");
    Window().Find("bot/Refresh").Hide();
}

/// The shop opens over other windows too, so it leaves the home page standing and only corrects its marks.
void Close() {
    Window().Hide();
    PresentMailButton();
    CheckHomeReddots();
}

}  // namespace

void OpenShopWindow() {
    Window().Show().Find("BackBtn").OnClick(Close);
    OpenShopPanel("Mat");
}

void OpenShopPanel(const std::string& type) {
    ViewManager::UpdateAllTagUI();
    if (type == "Mat") ShowMaterials();
    if (type == "Equip") ShowPacks();
}

}  // namespace ViewHome
