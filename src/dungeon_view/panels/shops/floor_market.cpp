/*
 * Runs the market between two floors: it draws offers, puts each on a card, and binds buying,
 * refreshing and going on. A refresh comes back into the same entry function without the greeting,
 * and so lays out newly drawn offers. A purchase redraws only its own card and the tags. The price
 * of the next refresh follows from the number already used, which is kept in the game's data.
 */
#include "dungeon_view/panels/shops/floor_market.h"

#include <string>
#include <vector>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/entering.h"
#include "dungeon/market.h"
#include "dungeon/refreshes.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "shell/canvases.h"
#include "shell/item_slots.h"
#include "shell/popups.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

using Payment = MarketOffer::Currency;

Node Window() { return FindWindow("DreamMarket"); }

void Greet() {
    std::vector<std::string> lines;
    for (const char* key : {"cat_talk_10", "cat_talk_11", "cat_talk_12", "cat_talk_13", "cat_talk_14"}) {
        lines.push_back(Language::Get(key));
    }
    ConversationManager::StartConversation(lines);
}

// `price` is ignored for a video. An offer that is not for sale falls through to the last icon,
// but `ShowStock` then hides the button that carries it.
void ShowCost(const Node& cost, Payment payment, int price) {
    if (payment == Payment::Video) {
        cost.SetSprite("ItemIcon/Item_SP_68").SetText(Language::Get("看广告"));
    } else {
        cost.SetSprite(payment == Payment::Gems ? "ItemIcon/Item_SP_0" : "ItemIcon/Item_SP_1")
            .SetText(NumberText(price));
    }
}

void ShowStock(const Node& card, const MarketOffer& offer) {
    const bool on_sale = offer.stock > 0 && offer.currency != Payment::NotForSale;
    card.Find("left").SetText(Format("{0}:{1}", Language::Get("info_18"), offer.stock));
    card.Find("BuyBtn").SetActive(on_sale);
    card.Find("nothing").SetActive(!on_sale);
}

// Equipment is tested before the item, so an offer with both would show the equipment; with
// neither, the block stays untouched.
void Make_marketBtn(const Node& card, const Ref<MarketOffer>& offer) {
    const Node block = card.Find("ItemBlock");
    if (offer->equip) {
        ViewManager::PresentItemHelper(offer->equip, block);
        block.OnClick([offer] { ViewManager::Pop_equip_info(offer->equip); });
    } else if (offer->item) {
        ViewManager::PresentItemHelper(offer->item, block);
        block.OnClick([offer] { ViewManager::Pop_item_info(*offer->item); });
    }
    ShowCost(card.Find("BuyBtn/cost"), offer->currency, offer->price);
    ShowStock(card, *offer);
    card.Find("BuyBtn").OnClick([card, offer] {
        // Card and handler share one offer through its `Ref`, so the stock read in the callback is
        // the one left after the purchase.
        DungeonMarket::Buy(offer, [card, offer] {
            ShowStock(card, *offer);
            ViewManager::UpdateAllTagUI();
        });
    });
}

void ShowRefreshPrice() {
    const int used = GameManager::data().RefreshFreeAdTime;
    // The count of used refreshes is also the index into the price table. At 0 the price is a
    // video, and from 1 on it is the gems in that entry. Once the count reaches the table's
    // length, the cost is hidden and the table is not read, which would be past its end.
    const bool any_left = used < std::ssize(kRunRefreshPrices);
    ShowAvailable(Window().Find("refreshBtn"), any_left, "violet");
    const Node cost = Window().Find("refreshBtn/cost").SetActive(any_left);
    if (any_left) ShowCost(cost, used == 0 ? Payment::Video : Payment::Gems, kRunRefreshPrices[used]);
}

}  // namespace

void Enter_Dungeon_market(bool talk) {
    const Node window = Window().Show();
    ViewManager::UpdateAllTagUI();
    if (talk) Greet();

    // Offers are drawn on each call, so entering again just to redraw the window would also change
    // what is for sale.
    const std::vector<Ref<MarketOffer>> offers = DungeonMarket::DrawOffers(DungeonMarket::CardCount());
    window.Find("Empty").SetActive(offers.empty());
    FillList(ListContent(window), offers,
             [](const Node& entry, const Ref<MarketOffer>& offer) { Make_marketBtn(entry.Find("card"), offer); });

    window.Find("nextBtn").OnClick([window] {
        window.Hide();
        GameManager::GoToNextLevel();
    });
    // A market with nothing to sell has nothing after a refresh either.
    window.Find("refreshBtn").SetActive(!offers.empty()).OnClick([] {
        DungeonMarket::Refresh([] { Enter_Dungeon_market(false); });
        ShowRefreshPrice();
    });
    ShowRefreshPrice();
}

}  // namespace ViewDungeon
