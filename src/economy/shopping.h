// Buying in the shops, and paying for a fresh stock.
#pragma once

#include <array>

#include "economy/goods.h"
#include "items/rarity_order.h"

/// A sealed pack of random equipment, sold for gems.
struct EquipPack {
    int price;
    int rolled_pieces;
    /// For the rarities 1 to 4, the highest roll from 0 to 99 that gives it.
    std::array<int, kMaxRarity - 1> highest_roll;
    int top_rarity_pieces;
};

namespace ShopManager {

/// Spends the gems, or says that they are short.
bool PayGems(double cost);

/// Pay, hand over the goods and save. When the purse is short they say so and return false. No stock is lowered.
bool Coin_buy(const Goods& goods, double cost);
bool Gem_buy(const Goods& goods, double cost);
/// The same for goods that a video has already paid for.
bool Ads_for(const Goods& goods);

/// Sell one out of `stock`, if any is left: pay, show the goods and lower it. False when nothing was sold.
bool SellForGems(const Goods& goods, double cost, int& stock);
bool SellPack(const EquipPack& pack, int& stock);

/// Each sells one of what is at `index`, if any is left: pays, shows the goods, lowers the stock and redraws.
void BuyMarketOffer(int index);
void BuyMaterialOffer(int index);
void BuyEquipPack(int index);

inline constexpr int kEquipPacks = 4;
/// How many of each pack can be bought in a day.
inline constexpr int kEquipPackStock = 10;
/// In gems.
int EquipPackPrice(int index);
std::vector<Ref<Equipment>> RollEquipPack(int index);

/// The numbers index `Shop_RefreshTimes`.
enum class Shop { BlackMarket, Materials };

int RefreshesUsed(Shop shop);
bool HasRefreshLeft(Shop shop);
/// The same, with a toast when none is.
bool CheckRefreshLeft(Shop shop);
/// The gems for the shop's next refresh. The day's first can be had for a video instead.
int RefreshPrice(Shop shop);

/// Each press uses up a refresh, even when the video fails or the gems are short.
void RefreshMarketForAd();
void RefreshMarketForGems();
/// For a video the first time in a day, then for gems.
void RefreshMaterials();

}  // namespace ShopManager

namespace ViewHome {

/// Pay `cost` gems for a fresh stock and redraw the shop. They neither test nor count the day's refreshes.
void Blackmarket_refresh(int cost);
void MatShop_refresh(int cost);

}  // namespace ViewHome

/// What the shops ask of their windows.
class ShopView {
public:
    virtual ~ShopView() = default;

    virtual void RedrawBlackMarket() {}
    virtual void RedrawMaterials() {}
    virtual void RedrawEquipPacks() {}
};
