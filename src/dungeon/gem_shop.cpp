/*
 * Turns an offer's index into a sale for gems, pairing the table's entry with the stock counter at
 * the same index in the player data.
 */
#include "dungeon/gem_shop.h"

#include "core/player_data.h"
#include "items/inventory.h"

namespace GemShop {

bool BuyMaterial(int index) {
    const Material& offer = kMaterials.at(index);
    const Goods goods = Goods::Of(MakeItem(offer.item_id, offer.count));
    return ShopManager::SellForGems(goods, offer.price, DataManager::data().Shop_mat.at(index));
}

bool BuyPack(int index) { return ShopManager::SellPack(kPacks.at(index), DataManager::data().Shop_equip.at(index)); }

}  // namespace GemShop
