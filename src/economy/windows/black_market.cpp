/*
 * Shows the street outside the room and fills the black market's window. Each card is filled from
 * the shop's parallel lists by its index, and its button passes only that index on to ShopManager,
 * which does the selling. The cards show the state at the time of filling, so they must be built
 * anew whenever the offers or their stock change.
 */
#include "economy/windows/black_market.h"

#include <algorithm>

#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "economy/ads.h"
#include "economy/shop_stock.h"
#include "economy/shopping.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/widgets/text.h"
#include "home/home_page.h"
#include "home/room.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

using ShopManager::Shop;

constexpr float kAdLabelSize = 32;
// Where the gem button stands while the video button is shown too; alone it goes to 0.
constexpr float kPayBesideAdX = -247;

/// Where the window is in the room: the view grows out of it.
constexpr Vec2 kWindowPlace{-300, 164};
constexpr float kViewSeconds = 0.3f;

// The stall and its offers stand on the buttons and are as tall as the offers need, within the screen; a tall screen
// shows more night sky under the header instead of an empty well below the cards.
constexpr float kHeader = 150;
constexpr float kButtons = 176;
// The height of the shop apart from its list of cards.
constexpr float kStall = 320;

struct StreetLight {
    Color view;
    Color sign;
    Color lettering;
};
constexpr StreetLight kByDay{kWhite, kWhite, Color::Hex(0x4A788C)};
constexpr StreetLight kByNight{Color::Hex(0x292828), Color::Hex(0x797979), Color::Hex(0x305363)};

void ShowCost(const Node& cost, OfferCurrency currency, double price) {
    cost.SetText(NumberText(price));
    // Gem offers set no sprite and keep the one that the card came with, so this relies on a
    // freshly added card.
    if (currency == OfferCurrency::Coin) cost.SetSprite("ItemIcon/Item_SP_1");
    if (currency == OfferCurrency::Ad) {
        // The label takes the place of the price written above.
        cost.SetSprite("ItemIcon/Item_SP_68").SetText(Language::Get("看广告"));
        cost.Find("Text").Get<Text>().SetFontSize(kAdLabelSize);
    }
}

void FillOffer(const Node& card, int index) {
    const ShopManager::Data& market = ShopManager::data();
    const Ref<Item> goods = market.blackmarket_items[index];
    const int stock = market.storage[index];

    // The tap holds the item itself and so keeps showing this one, whereas the buy button below
    // holds an index and sells whatever stands there when pressed.
    const Node slot = card.Find("ItemBlock").OnClick([goods] { ViewManager::Pop_item_info(*goods); });
    ViewManager::PresentItemHelper(goods, slot);
    // The count is shown by the card's own "num" instead.
    slot.Find("Num").Hide();
    card.Find("num").SetText("x " + NumberText(goods->num));
    card.Find("left").SetText(Format("{0}:{1}", Language::Get("info_18"), stock));

    // At stock 0 the button is dead, its price is hidden and "none" appears in its place.
    const Node button = card.Find("BuyBtn").SetInteractable(stock > 0);
    button.OnClick([index] { ShopManager::BuyMarketOffer(index); }).Find("none").SetActive(stock <= 0);
    ShowCost(button.Find("cost").SetActive(stock > 0), ShopManager::CurrencyOfOffer(index), market.costs[index]);
}

void OpenRefreshPanel() {
    // With no refresh left the player gets the toast and the panel stays shut.
    if (!ShopManager::CheckRefreshLeft(Shop::BlackMarket)) return;
    // The day's first refresh offers video and gems side by side; later ones offer gems alone, in
    // the middle.
    const bool first = ShopManager::RefreshesUsed(Shop::BlackMarket) == 0;
    const Node panel = FindWindow("BlackMarket/Refresh").Show();
    panel.Find("Ad").SetActive(first).OnClick(ShopManager::RefreshMarketForAd);
    const Node pay = panel.Find("Pay").SetAnchorX(first ? kPayBesideAdX : 0).OnClick(ShopManager::RefreshMarketForGems);
    pay.SetText(NumberText(ShopManager::RefreshPrice(Shop::BlackMarket)));
}

void LightStreet(const Node& view) {
    const StreetLight& light = IsRoomSunlit() ? kByDay : kByNight;
    view.SetColor(light.view).Find("Lamps").SetActive(!IsRoomSunlit());
    view.Find("Ad").SetColor(light.sign).Find("Text").SetColor(light.lettering);
}

Tween GlideView(const Node& view, bool open) {
    // A tap while the view still grows starts the way back, so the running tweens must be stopped
    // or both would pull at it.
    view.KillTweens().TweenAlpha(open ? 1 : 0, kViewSeconds);
    view.TweenScale(open ? 1.0f : 0.0f, kViewSeconds);
    // All three tweens last equally long, so the end of this one can stand for the end of the
    // whole glide.
    return view.TweenAnchor(open ? Vec2{} : kWindowPlace, kViewSeconds);
}

}  // namespace

void CheckOutSideView() {
    // While the street grows out of the window, a tap on another thing in the room would open its page beneath it.
    ShowHomeControls(false);
    const Node view = FindWindow("OutSideView").Show();
    LightStreet(view);
    RedDotManager::UpdateRedDot("market_special_claim", GameManager::MarketGiftIsReady());
    // Placed at the window with scale 0 first, so it grows from there wherever an earlier glide
    // left it.
    GlideView(view.SetScale(0).SetAnchoredPosition(kWindowPlace), true);
    view.OnClick([view] {
        // Hiding the view and bringing back the home controls wait for the end of the glide, as
        // the room must not take taps while the street covers it.
        GlideView(view, false).OnComplete([view] {
            view.Hide();
            ShowHomeControls(true);
        });
    });
}

void Open_black_market() {
    const Node window = FindWindow("BlackMarket").Show();
    // Either panel may still be open from before, so a new call on an open window closes both.
    window.Find("SpecialOffer").Hide();
    window.Find("Refresh").Hide();
    ViewManager::UpdateAllTagUI();

    const Node shop = window.Find("Shop");
    const Node grid = shop.Find("MatPanel");
    const Node offers = ClearList(grid.Find("Viewport/Content"));
    for (int i = 0; i < std::ssize(ShopManager::data().blackmarket_items); ++i)
        FillOffer(AddEntry(offers).Find("card"), i);
    // Measured once the cards are in. In a window 1600 high the limit is 1600 - 150 - 176 = 1274:
    // a list of 600 gives 920, while one of 1200 would need 1520 and is held to 1274.
    shop.SetHeight(std::min(kStall + WholeListHeight(grid), window.Size().y - kHeader - kButtons));

    // The gift asks for a second video of its own.
    window.Find("SpecialOffer/Claim").OnClick([] { GameManager::ShowRewardAd(GameManager::Get_market_free_item); });
    window.Find("bot/refreshBtn").OnClick(OpenRefreshPanel);
}

}  // namespace ViewHome
