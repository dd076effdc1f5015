#include "dungeon_view/panels/shops/gem_shop.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/gem_shop.h"
#include "engine/base/format.h"
#include "items/inventory.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/prices.h"

namespace ViewDungeon {
namespace {

constexpr float kMaterialsTabX = 200;
constexpr float kPacksTabX = 341;

Node CardOf(const Node& panel, int index) { return panel.Find("Viewport/Content").Child(index).Find("card"); }

void ShowOnSale(const Node& card, int price, int stock, const Action& buy) {
    card.Find("left").SetText(Format("{0}({1}/{2})", Language::Get("info_18"), stock, GemShop::kFullStock));
    card.Find("nothing").SetActive(stock < 1);
    ShowPrice(card.Find("BuyBtn").SetActive(stock > 0).OnClick(buy).Find("Price"), Currency::Gem, price);
}

void ShowMaterials(const Node& panel) {
    for (int i = 0; i < std::ssize(GemShop::kMaterials); ++i) {
        const GemShop::Material& offer = GemShop::kMaterials[i];
        const Item item = ItemOf(offer.item_id, offer.count);
        const Node card = CardOf(panel, i);
        ViewManager::PresentItemHelper(item,
                                       card.Find("ItemBlock").OnClick([item] { ViewManager::Pop_item_info(item); }));
        ShowOnSale(card, offer.price, DataManager::data().Shop_mat.at(i), [i] {
            if (GemShop::BuyMaterial(i)) OpenShopPanel("Mat");
        });
    }
}

void ShowPacks(const Node& panel) {
    for (int i = 0; i < std::ssize(GemShop::kPacks); ++i) {
        ShowOnSale(CardOf(panel, i), GemShop::kPacks[i].price, DataManager::data().Shop_equip.at(i), [i] {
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
    window.Find("bot/bgs/focus").SetAnchorX(packs ? kPacksTabX : kMaterialsTabX);
    ShowMaterials(window.Find("MatPanel").SetActive(!packs));
    ShowPacks(window.Find("EquipPanel").SetActive(packs));
}

void Show_coin_info() { ViewManager::PopUpInfo(Language::Get("info_103"), Language::Get("info_104")); }

}  // namespace ViewDungeon
