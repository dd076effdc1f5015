/*
 * Sells offers and equipment packs and charges for fresh stock. A sale tests the stock, takes the
 * payment, hands over and saves in Ads_for, then shows the goods and lowers the stock in
 * CloseSale, and last redraws the window. Payment steps return a bool and are chained with && and
 * ||, so their order in an expression is the order of events and a refusal stops the rest.
 * Refreshes go through Restock, while their count is raised by the functions for the buttons.
 */
#include "economy/shopping.h"

#include <algorithm>
#include <array>

#include "core/notices.h"
#include "core/player_data.h"
#include "core/refusal.h"
#include "economy/ads.h"
#include "economy/shop_stock.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"

namespace ShopManager {
namespace {

// Price, rolled pieces, roll limits and sure pieces of top rarity. The limits must not fall from
// left to right. The last pack gives 9 rolled pieces and 1 sure one for 500 gems.
constexpr std::array<EquipPack, kEquipPacks> kPacks{{
    {20, 5, {50, 85, 99, 99}, 0},
    {50, 5, {40, 75, 95, 99}, 0},
    {100, 5, {30, 60, 85, 95}, 0},
    {500, 9, {20, 45, 75, 90}, 1},
}};

/// In gems, by the refreshes already used today.
constexpr std::array kRefreshPrices{30, 30, 50, 80};

int RollRarity(const EquipPack& pack) {
    const int roll = Random::Range(0, 100);
    // The rarity is 1 plus the number of limits that the roll exceeds. In the first pack a 50
    // gives rarity 1, a 51 gives 2 and a 99 gives 3, so 4 and 5 cannot come up; in the last pack a
    // 95 exceeds all four and gives 5.
    return 1 + static_cast<int>(std::ranges::count_if(pack.highest_roll, [roll](int limit) { return roll > limit; }));
}

void AddPieceOfRarity(std::vector<Ref<Equipment>>& pieces, int rarity) {
    // A rarity without a piece is logged and skipped, so a pack may hold fewer pieces but never a
    // null one.
    if (const Ref<Equipment> piece = EquipManager::GetRandomEquipByClass(rarity)) {
        pieces.push_back(piece);
    } else {
        Log::Error("CSV/Equip has no piece of rarity {} for an equipment pack", rarity);
    }
}

std::vector<Ref<Equipment>> RollPack(const EquipPack& pack) {
    std::vector<Ref<Equipment>> pieces;
    for (int i = 0; i < pack.rolled_pieces; ++i) AddPieceOfRarity(pieces, RollRarity(pack));
    for (int i = 0; i < pack.top_rarity_pieces; ++i) AddPieceOfRarity(pieces, kMaxRarity);
    return pieces;
}

bool InStock(const std::vector<int>& stock, int index) {
    return index >= 0 && index < std::ssize(stock) && stock[index] > 0;
}

// `stock` refers to an entry of a stock list, so that list must not be cleared or resized between
// the stock test and this call.
void CloseSale(const Goods& goods, int& stock) {
    ViewManager::Show_claim_item(goods.items, goods.equips);
    --stock;
}

bool PayForMarketOffer(const Goods& goods, int index) {
    switch (CurrencyOfOffer(index)) {
        // No charge here: BuyMarketOffer sells these offers only from the callback of the video.
        case OfferCurrency::Ad: return Ads_for(goods);
        case OfferCurrency::Gem: return Gem_buy(goods, data().costs[index]);
        case OfferCurrency::Coin: return Coin_buy(goods, data().costs[index]);
        case OfferCurrency::Unknown: break;
    }
    return false;
}

void SellMarketOffer(int index) {
    // Tested again because a video may lie between the press and this call. Goods, currency and
    // price are also looked up by index only now.
    if (!InStock(data().storage, index)) return;
    const Goods goods = Goods::Of(data().blackmarket_items[index]);
    if (!PayForMarketOffer(goods, index)) return;
    CloseSale(goods, data().storage[index]);
    Port<ShopView>().RedrawBlackMarket();
}

int& RefreshCount(Shop shop) { return DataManager::data().Shop_RefreshTimes[static_cast<int>(shop)]; }

void Restock(Shop shop, int cost) {
    if (shop == Shop::BlackMarket) return ViewHome::Blackmarket_refresh(cost);
    ViewHome::MatShop_refresh(cost);
}

void RefreshForAd(Shop shop) {
    GameManager::ShowRewardAd([shop] { Restock(shop, 0); });
    ++RefreshCount(shop);
}

void RefreshForGems(Shop shop) {
    if (!CheckRefreshLeft(shop)) return;
    // The price depends on the count, so it must be paid before the count goes up. The second
    // black-market refresh costs 30; counting first would charge 50.
    Restock(shop, RefreshPrice(shop));
    ++RefreshCount(shop);
}

}  // namespace

// Refuse runs only when the gems could not be spent.
bool PayGems(double cost) { return DataManager::SpendGem(cost) || Refuse("no_gem"); }

bool Ads_for(const Goods& goods) {
    ClaimOrDeliver(goods);
    ViewManager::UpdateAllTagUI();
    DataManager::SaveData();
    return true;
}

bool Coin_buy(const Goods& goods, double cost) {
    return DataManager::SpendCoin(cost) ? Ads_for(goods) : Refuse("no_coin");
}

// Goods are handed over only once the gems are spent.
bool Gem_buy(const Goods& goods, double cost) { return PayGems(cost) && Ads_for(goods); }

void BuyMarketOffer(int index) {
    // A video is offered only while there is stock. A sold-out offer goes to the other branch,
    // where SellMarketOffer returns at once.
    if (CurrencyOfOffer(index) == OfferCurrency::Ad && InStock(data().storage, index)) {
        GameManager::ShowRewardAd([index] { SellMarketOffer(index); });
    } else {
        SellMarketOffer(index);
    }
}

bool SellForGems(const Goods& goods, double cost, int& stock) {
    // The stock is tested first, so an empty one costs no gems.
    if (stock <= 0 || !Gem_buy(goods, cost)) return false;
    CloseSale(goods, stock);
    return true;
}

bool SellPack(const EquipPack& pack, int& stock) {
    // Rolled before payment, so a pack that comes out empty costs nothing. If the gems are short
    // the pieces are dropped, and the next try rolls others.
    const Goods goods{.items = {}, .equips = RollPack(pack)};
    return !goods.equips.empty() && SellForGems(goods, pack.price, stock);
}

void BuyMaterialOffer(int index) {
    if (!InStock(data().mat_storage, index)) return;
    if (SellForGems(Goods::Of(data().matshop_items[index]), data().mat_costs[index], data().mat_storage[index])) {
        Port<ShopView>().RedrawMaterials();
    }
}

void BuyEquipPack(int index) {
    std::vector<int>& stock = DataManager::data().Shop_equip;
    // InStock knows only the length of the player's list, so the upper bound of `kPacks` needs its
    // own test.
    if (index >= kEquipPacks || !InStock(stock, index)) return;
    if (SellPack(kPacks[index], stock[index])) Port<ShopView>().RedrawEquipPacks();
}

// `at` throws for an index outside 0 to 3.
int EquipPackPrice(int index) { return kPacks.at(index).price; }

std::vector<Ref<Equipment>> RollEquipPack(int index) { return RollPack(kPacks.at(index)); }

int RefreshesUsed(Shop shop) { return RefreshCount(shop); }

// There is one price for each refresh, so the length of the price list, 4, is also the day's
// limit.
bool HasRefreshLeft(Shop shop) { return RefreshesUsed(shop) < std::ssize(kRefreshPrices); }

bool CheckRefreshLeft(Shop shop) { return HasRefreshLeft(shop) || Refuse("info_280"); }

int RefreshPrice(Shop shop) {
    const int used = RefreshesUsed(shop);
    if (shop == Shop::Materials && used == 0) return 0;
    // Uses 0, 1, 2 and 3 cost 30, 30, 50 and 80. The clamp keeps the index valid once all are
    // used, still giving 80.
    return kRefreshPrices[std::clamp(used, 0, static_cast<int>(kRefreshPrices.size()) - 1)];
}

void RefreshMarketForAd() { RefreshForAd(Shop::BlackMarket); }

void RefreshMarketForGems() { RefreshForGems(Shop::BlackMarket); }

void RefreshMaterials() {
    if (RefreshesUsed(Shop::Materials) == 0) {
        RefreshForAd(Shop::Materials);
    } else {
        RefreshForGems(Shop::Materials);
    }
}

}  // namespace ShopManager

namespace ViewHome {

void Blackmarket_refresh(int cost) {
    // A cost of 0, as after a video, skips the purse. When the gems are short the old stock stays
    // and nothing is redrawn.
    if (cost != 0 && !ShopManager::PayGems(cost)) return;
    ShopManager::Refresh_blackmarket();
    Port<ShopView>().RedrawBlackMarket();
}

void MatShop_refresh(int cost) {
    if (cost != 0 && !ShopManager::PayGems(cost)) return;
    ShopManager::Refresh_matshop();
    Port<ShopView>().RedrawMaterials();
}

}  // namespace ViewHome
