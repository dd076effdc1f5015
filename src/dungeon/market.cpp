/*
 * Draws the offers of the run's market from a table and sells them for gems, coins or a video.
 * Init has to load the table before DrawOffers can pick rows by weight; MakeOffer then turns each
 * row into a priced offer with its own stock. The number of open areas at the current difficulty
 * decides which rows qualify, how many cards there are and how far coin prices rise. Buy checks
 * stock and room first, then takes payment, and hands the goods over last.
 */
#include "dungeon/market.h"

#include <utility>

#include "battle/weighted_draw.h"
#include "core/catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "dungeon/odds.h"
#include "dungeon/refreshes.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "economy/ads.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"

namespace DungeonMarket {
namespace {

using Currency = MarketOffer::Currency;

enum class Col { Note, Goods, Count, Price, Currency, Stock, Weight, RequiredAreas };

/// Any offer may turn out to cost a few gems in place of its own price.
constexpr Odds kGemSwitchOdds = {39, 99};
constexpr Span kGemPrice = {5, 29};

constexpr int kSmallMarketCards = 6;
constexpr int kLargeMarketCards = 9;
constexpr int kAreasForLargeMarket = 4;
constexpr int kAreasThatCloseMarket = 7;

struct MarketRow {
    std::string id;
    /// "Item" or "Equip".
    std::string kind;
    std::string goods_id;
    double count = 0;
    Span price;
    Currency currency = Currency::NotForSale;
    Span stock;
    int weight = 0;
    int required_areas = 0;
};

Currency ParseCurrency(const std::string& name) {
    if (name == "coin") return Currency::Coins;
    if (name == "gem") return Currency::Gems;
    return name == "ad" ? Currency::Video : Currency::NotForSale;
}

MarketRow ParseMarketRow(const Row& row) {
    std::vector<std::string> goods = row.List(Col::Goods, ':');
    // Makes both parts readable below: a cell without a colon gets an empty id, and parts after
    // the second are dropped.
    goods.resize(2);
    return {
        .id = row.key(),
        .kind = goods[0],
        .goods_id = goods[1],
        .count = row.Double(Col::Count),
        .price = Span::Parse(row, Col::Price, '/'),
        .currency = ParseCurrency(row.Text(Col::Currency)),
        .stock = Span::Parse(row, Col::Stock, '/'),
        .weight = row.Int(Col::Weight),
        .required_areas = row.Int(Col::RequiredAreas),
    };
}

Catalogue<MarketRow>& dataDict() { return AppState<Catalogue<MarketRow>>(); }

int OpenAreas() {
    const std::vector<int>& by_difficulty = DataManager::data().unlockArea;
    const int hard = GameManager::data().curHard;
    // A difficulty beyond the list counts as having no area open.
    return hard < std::ssize(by_difficulty) ? by_difficulty[hard] : 0;
}

/// Coin prices keep up with what the later areas pay.
Span CoinSurcharge() {
    switch (OpenAreas()) {
        case 3: return {500, 600};
        case 4: return {1000, 1200};
        case 5: return {4200, 5000};
        case 6: return {10000, 12000};
        default: return {};
    }
}

void SetPrice(MarketOffer& offer, const MarketRow& row) {
    // Gem rows land here too, so the price in their own row is not used.
    if (row.currency == Currency::Gems || kGemSwitchOdds.Roll()) {
        offer.currency = Currency::Gems;
        offer.price = kGemPrice.Draw();
        return;
    }
    // The surcharge is added to both ends before the draw: with 3 open areas, a row of 300 to 400
    // coins is drawn between 800 and 1000. Video rows get none.
    const Span surcharge = row.currency == Currency::Coins ? CoinSurcharge() : Span{};
    offer.currency = row.currency;
    offer.price = Span{row.price.low + surcharge.low, row.price.high + surcharge.high}.Draw();
}

void SetGoods(MarketOffer& offer, const MarketRow& row) {
    if (row.kind == "Item") {
        offer.item = MakeItem(row.goods_id, row.count);
        offer.item->Pin = true;
        return;
    }
    // Another kind, or an id that yields no piece, leaves `equip` null and takes the offer off
    // sale, so HandOver can rely on having an item or a piece.
    if (row.kind == "Equip") offer.equip = EquipManager::GetAEquip(row.goods_id);
    if (offer.equip) offer.equip->MadeInDun = offer.equip->Pin = true;
    // A video never buys equipment.
    if (!offer.equip || offer.currency == Currency::Video) offer.currency = Currency::NotForSale;
}

Ref<MarketOffer> MakeOffer(const MarketRow& row) {
    const auto offer = New<MarketOffer>();
    offer->row_id = row.id;
    SetPrice(*offer, row);
    offer->stock = row.stock.Draw();
    // Comes after SetPrice, because it may overrule the currency chosen there.
    SetGoods(*offer, row);
    return offer;
}

bool Pay(const MarketOffer& offer) {
    const bool in_gems = offer.currency == Currency::Gems;
    if (in_gems ? DataManager::SpendGem(offer.price) : DataManager::SpendCoin(offer.price)) return true;
    ViewManager::PopUpMessage(Language::Get(in_gems ? "no_gem" : "no_coin"));
    return false;
}

void HandOver(MarketOffer& offer) {
    --offer.stock;
    if (offer.item) {
        DungeonManager::AddItem(*offer.item);
        ViewManager::Show_claim_item({offer.item}, {});
    } else {
        DungeonManager::data().D_equips.push_back(offer.equip->Copy());
        ViewManager::Show_claim_item({}, {offer.equip});
    }
    GameManager::SaveGame();
}

}  // namespace

void Init() { dataDict() = Catalogue<MarketRow>("CSV/DungeonMarket", ParseMarketRow); }

std::vector<Ref<MarketOffer>> DrawOffers(int count) {
    std::vector<const MarketRow*> rows;
    std::vector<int> weights;
    for (const auto& [id, row] : dataDict()) {
        // Rows without weight are left out, so `rows` counts what can be drawn and the loop below
        // ends before the weights run dry.
        if (row.weight <= 0 || row.required_areas > OpenAreas()) continue;
        rows.push_back(&row);
        weights.push_back(row.weight);
    }
    std::vector<Ref<MarketOffer>> offers;
    while (std::ssize(offers) < count && offers.size() < rows.size()) {
        const int drawn = GameManager::RandWithMutiProb(weights);
        // Prevents a second draw of the same row while keeping the indices in step: 10, 30, 60
        // becomes 10, 30, 0 after the third is drawn.
        weights[drawn] = 0;
        offers.push_back(MakeOffer(*rows[drawn]));
    }
    return offers;
}

int CardCount() {
    if (OpenAreas() >= kAreasThatCloseMarket) return 0;
    return OpenAreas() >= kAreasForLargeMarket ? kLargeMarketCards : kSmallMarketCards;
}

void Refresh(const Action& restock) {
    // The first refresh is paid with a video; setting the count sends later ones to BuyRefresh.
    int& used = GameManager::data().RefreshFreeAdTime;
    if (used > 0) return BuyRefresh(used, restock);
    used = 1;
    GameManager::ShowRewardAd(restock);
}

void Buy(const Ref<MarketOffer>& offer, Action on_bought) {
    if (offer->stock <= 0 || offer->currency == Currency::NotForSale) return;
    // Room is checked before payment, so nothing is charged for goods that would not fit.
    const bool fits = offer->item ? DungeonManager::HasRoomFor(*offer->item) : DungeonManager::FreeBagSlots() > 0;
    if (!fits) return ViewManager::PopUpMessage(Language::Get("bag_full"));

    // Holds the offer by Ref, since with a video it may run after Buy has returned.
    const Action hand_over = [offer, on_bought = std::move(on_bought)] {
        HandOver(*offer);
        Run(on_bought);
    };
    if (offer->currency == Currency::Video) {
        GameManager::ShowRewardAd(hand_over);
    } else if (Pay(*offer)) {
        hand_over();
    }
}

}  // namespace DungeonMarket
