/*
 * Joins the shop windows to the rest of the game. The shopping code asks for redraws through
 * ShopView, which Shops turns into the same calls that open the panels, and layouts reach the
 * windows by the names registered here.
 */
#include "economy/windows/shops_wiring.h"

#include <memory>

#include "economy/shopping.h"
#include "economy/windows/black_market.h"
#include "economy/windows/energy_purchase.h"
#include "economy/windows/mail_window.h"
#include "economy/windows/shop_window.h"
#include "economy/windows/welfare_panel.h"
#include "engine/base/state.h"
#include "engine/layout/actions.h"

namespace {

class Shops : public ShopView {
public:
    void RedrawBlackMarket() override { ViewHome::Open_black_market(); }
    // Redrawing a tab also turns the shop to it.
    void RedrawMaterials() override { ViewHome::OpenShopPanel("Mat"); }
    void RedrawEquipPacks() override { ViewHome::OpenShopPanel("Equip"); }
};

}  // namespace

void WireShops() {
    Plug<ShopView>(std::make_shared<Shops>());
    // These names are looked up as text, so a change has to be made in the layouts as well.
    Actions::Register("OpenShopWindow", ViewHome::OpenShopWindow);
    Actions::Register("OpenShopPanel", ViewHome::OpenShopPanel);
    Actions::Register("Open_buy_energy_panel", ViewHome::Open_buy_energy_panel);
    Actions::Register("Gem_trade_coin", ViewHome::Gem_trade_coin);
    Actions::Register("CheckOutSideView", ViewHome::CheckOutSideView);
    Actions::Register("Open_black_market", ViewHome::Open_black_market);
    Actions::Register("OpenDeliveryPanel", ViewHome::OpenDeliveryPanel);
    Actions::Register("TakeAllPackage", ViewHome::TakeAllPackage);
    Actions::Register("DeleteReceivedDelivery", ViewHome::DeleteReceivedDelivery);
    Actions::Register("InitWelfarePanel", ViewHome::InitWelfarePanel);
}
