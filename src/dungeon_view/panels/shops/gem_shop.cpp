/*
 * Fills the gem shop's two tabs from the tables in `GemShop` and the stock in the player's data.
 * One index ties together the window's row, the table's entry and the stock count, so all three
 * must keep the same order and length. A purchase that succeeds opens its tab again, which redraws
 * the offers with the new stock.
 */
#include "dungeon_view/panels/shops/gem_shop.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/gem_shop.h"
#include "economy/windows/gem_offers.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"

namespace ViewDungeon {
namespace {

void ShowMaterials(const Node& offers) {
    for (int i = 0; i < std::ssize(GemShop::kMaterials); ++i) {
        const GemShop::Material& offer = GemShop::kMaterials[i];
        const Item item = ItemOf(offer.item_id, offer.count);
        const Node slot = offers.Child(i).Find("card/ItemBlock");
        ViewManager::PresentItemHelper(item, slot.OnClick([item] { ViewManager::Pop_item_info(item); }));
        ShowGemOffer(offers.Child(i), offer.price, DataManager::data().Shop_mat.at(i), GemShop::kFullStock, [i] {
            // The index is captured by value, so each button keeps its own row after the loop has
            // moved on. A failed purchase leaves the tab as it is.
            if (GemShop::BuyMaterial(i)) OpenShopPanel("Mat");
        });
    }
}

void ShowPacks(const Node& offers) {
    for (int i = 0; i < std::ssize(GemShop::kPacks); ++i) {
        ShowGemOffer(offers.Child(i), GemShop::kPacks[i].price, DataManager::data().Shop_equip.at(i),
                     GemShop::kFullStock, [i] {
                         if (GemShop::BuyPack(i)) OpenShopPanel("Equip");
                     });
    }
}

}  // namespace

void OpenShopWindow() {
    FindWindow("ShopWindow").Show();
    OpenShopPanel("Mat");
}

void OpenShopPanel(const std::string& type) {
    ViewManager::UpdateAllTagUI();
    const bool packs = type == "Equip";
    const Node window = FindWindow("ShopWindow");
    window.Find("Info/title").SetText(Language::Get("info_96"));
    const Node offers = TurnShopTo(window, packs);
    if (packs) return ShowPacks(offers);
    ShowMaterials(offers);
}

void Show_coin_info() { ViewManager::PopUpInfo(Language::Get("info_103"), Language::Get("info_104")); }

}  // namespace ViewDungeon
