/*
 * Asks before gems are traded for energy or for coins. Both openers fill their window through
 * ShowTrade and then hook up its yes button. A refused purchase leaves the window open; a
 * successful one hides it and pops up a message.
 */
#include "economy/windows/energy_purchase.h"

#include <string>

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "economy/exchange.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/canvases.h"
#include "shell/details.h"
#include "shell/prices.h"

namespace ViewHome {
namespace {

Node ShowTrade(const char* name, const char* question_key, int price, double amount) {
    const Node window = FindWindow(name).Show();
    window.Find("frame/mask/ca").SetSprite(ViewManager::HeroFigurePath(DataManager::CurHero().HeroClass));
    window.Find("frame/amount").SetText("+" + NumberText(amount));
    // The question has {0} for the price and {1} for the amount, so a translation must keep both.
    window.Find("frame/Text").SetText(Format(Language::Get(question_key), price, amount));
    ShowPrice(window.Find("yesbtn/Price"), Currency::Gem, price);
    return window;
}

}  // namespace

void Open_buy_energy_panel() {
    const Node window =
        ShowTrade("BuyEnergy", "energy_question", ShopManager::kEnergyPrice, ShopManager::kEnergyBought);
    window.Find("yesbtn").OnClick([window] {
        if (!ShopManager::BuyEnergy()) return;
        window.Hide();
        ViewManager::PopUpMessage(Language::Get("info_212"));
    });
}

void Gem_trade_coin() {
    // Read once and captured, so that the amount asked about, bought and announced is one and the
    // same.
    const double coins = ShopManager::CoinsOnOffer();
    const Node window = ShowTrade("BuyCoin", "是否花费{0}钻石兑换{1}银币?", ShopManager::kCoinsPrice, coins);
    window.Find("yesbtn").OnClick([window, coins] {
        if (!ShopManager::BuyCoins(coins)) return;
        window.Hide();
        ViewManager::PopUpMessage(Language::Get("get_coin") + "x" + NumberText(coins));
    });
}

}  // namespace ViewHome
