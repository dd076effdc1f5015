// What the black market and the material shop have on sale today.
#pragma once

#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/records/item.h"

/// In the order in which the black market lists its offers.
enum class OfferCurrency { Ad, Gem, Coin, Unknown };

struct MarketRow {
    std::string item;
    double count = 0;
    int min_price = 0;
    int max_price = 0;
    OfferCurrency currency = OfferCurrency::Unknown;
    int weight = 0;
};

struct MatShopRow {
    std::string item;
    int weight = 0;
    /// Never drawn, but always on sale until the player holds the item or has learned it.
    bool while_lacking = false;
    double count = 0;
    int price = 0;
    int stock = 0;
};

namespace ShopManager {

/// The first four lists run in parallel, an entry for each black-market offer; the last four for the material shop.
struct Data {
    std::vector<Ref<Item>> blackmarket_items;
    std::vector<std::string> marketIDs;
    std::vector<double> costs;
    std::vector<int> storage;
    std::vector<Ref<Item>> matshop_items;
    std::vector<std::string> mat_IDs;
    std::vector<int> mat_costs;
    std::vector<int> mat_storage;

    SAVED_FIELDS(blackmarket_items, marketIDs, costs, storage, matshop_items, mat_IDs, mat_costs, mat_storage);

    bool IsSound() const;
};

Data& data();
/// Loads the tables and the saved stock; with none saved, draws both.
void Init();
void SaveData();
const Catalogue<MarketRow>& dataDict();
const Catalogue<MatShopRow>& MatdataDict();

OfferCurrency CurrencyOfOffer(int index);

/// Draws the black market anew and saves it.
void Refresh_blackmarket();
/// Draws the material shop anew, without saving.
void Refresh_matshop();
/// Draws both shops anew and gives back the day's refreshes and equipment packs.
void StartNewDay();

}  // namespace ShopManager
