// Buying in the shops, and paying for a fresh stock.
#pragma once

#include "economy/goods.h"

namespace ShopManager {

/// Pay, hand over the goods and save. When the purse is short they say so and return false. No stock is lowered.
bool Coin_buy(const Goods& goods, double cost);
bool Gem_buy(const Goods& goods, double cost);
/// The same for goods that a video has already paid for.
bool Ads_for(const Goods& goods);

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
/// True while today's refreshes last; after that, says so in a toast.
bool CheckRefreshLeft(Shop shop);
/// The gems for the shop's next refresh. The day's first can be had for a video instead.
int RefreshPrice(Shop shop);

/// Each press uses up a refresh, even when the video fails or the gems are short.
void RefreshMarketForAd();
void RefreshMarketForGems();
/// For a video the first time in a day, then for gems.
void RefreshMaterials();

}  // namespace ShopManager

/// What the shops ask of their windows.
class ShopView {
public:
    virtual ~ShopView() = default;

    virtual void RedrawBlackMarket() {}
    virtual void RedrawMaterials() {}
    virtual void RedrawEquipPacks() {}
};
