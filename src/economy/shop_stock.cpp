/*
 * Draws the offers of two shops from their tables and keeps them in parallel lists, where one
 * index means the same offer in each list. Init first tries the saved stock and draws only when
 * that fails. A refresh empties its shop's lists and adds the offers one by one, so an index taken
 * before it may mean another offer afterwards.
 */
#include "economy/shop_stock.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/player_data.h"
#include "core/save/archive_manager.h"
#include "economy/shopping.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace ShopManager {
namespace {

constexpr int kMarketOffers = 8;
// Both bounds are included: an offer starts with 5 to 9 pieces.
constexpr int kLeastMarketStock = 5;
constexpr int kMostMarketStock = 9;

constexpr int kMaterialOffers = 6;
constexpr int kMaterialOffersLater = 9;
constexpr int kAreasForMoreOffers = 4;
constexpr int kStockWhileLacking = 5;

// Column numbers of the two sheets; the gaps before Weight and Stock are columns that are not
// read.
enum class MarketCol { Item = 1, Count, Price, OfferCurrency, Weight = 7 };
enum class MatCol { Item = 1, Weight, Count, Price, Stock = 6 };

struct Tables {
    Catalogue<MarketRow> market;
    Catalogue<MatShopRow> materials;
    bool loaded = false;
};

OfferCurrency ParseCurrency(const std::string& text) {
    if (text == "ad") return OfferCurrency::Ad;
    if (text == "gem") return OfferCurrency::Gem;
    // An offer of unknown currency can still be drawn and use up one of the places, but
    // Refresh_blackmarket never lists it.
    return text == "coin" ? OfferCurrency::Coin : OfferCurrency::Unknown;
}

MarketRow ReadMarketRow(const Row& row) {
    // "10/20" gives a price from 10 to 20; a lone "15" has nothing after the slash and serves as
    // both bounds.
    const auto [lowest, highest] = CutAt(row.Text(MarketCol::Price), '/');
    return {
        .item = row.Text(MarketCol::Item),
        .count = row.Double(MarketCol::Count),
        .min_price = row.ToInt(lowest),
        .max_price = row.ToInt(highest.empty() ? lowest : highest),
        .currency = ParseCurrency(row.Text(MarketCol::OfferCurrency)),
        .weight = row.Int(MarketCol::Weight),
    };
}

// The weight cell is read twice, as a number for the draw and as text, because only the exact text
// "0" marks an item sold while it is lacking. An empty cell does not.
MatShopRow ReadMatShopRow(const Row& row) {
    return {
        .item = row.Text(MatCol::Item),
        .weight = row.Int(MatCol::Weight),
        .while_lacking = row.Text(MatCol::Weight) == "0",
        .count = row.Double(MatCol::Count),
        .price = row.Int(MatCol::Price),
        .stock = row.Int(MatCol::Stock),
    };
}

/// Up to `wanted` different rows, each in proportion to its weight; fewer when the table runs out.
template <class Offer>
std::vector<std::string> DrawByWeight(const Catalogue<Offer>& table, int wanted) {
    // Only positive weights enter the pool, so `total` stays above 0 for as long as the pool has
    // rows.
    std::vector<std::string> pool = table.IdsWhere([](const Offer& row) { return row.weight > 0; });
    int total = 0;
    for (const std::string& id : pool) total += table[id].weight;

    std::vector<std::string> drawn;
    while (std::ssize(drawn) < wanted && !pool.empty()) {
        auto pick = pool.begin();
        // Walks the pool, taking off each weight until the roll falls inside one. With weights 3,
        // 5 and 2, a roll of 6 passes the first, leaves 3 and picks the second. The highest roll,
        // 9, ends in the third, so the walk cannot leave the pool.
        for (int roll = Random::Range(0, total); roll >= table[*pick].weight; ++pick) roll -= table[*pick].weight;
        // The total must shrink with the pool, or a later roll could run past its end. The id is
        // also copied before `erase` makes `pick` invalid.
        total -= table[*pick].weight;
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}

void AddMarketOffer(const std::string& id) {
    const MarketRow& row = dataDict()[id];
    Data& stock = data();
    stock.marketIDs.push_back(id);
    stock.blackmarket_items.push_back(MakeItem(row.item, row.count));
    // The upper end of Range is left out, hence the + 1. The price is rolled once here and holds
    // until the next draw.
    stock.costs.push_back(Random::Range(row.min_price, row.max_price + 1));
    stock.storage.push_back(Random::Range(kLeastMarketStock, kMostMarketStock + 1));
}

void AddMaterialOffer(const std::string& id) {
    const MatShopRow& row = MatdataDict()[id];
    Data& stock = data();
    stock.mat_IDs.push_back(id);
    stock.matshop_items.push_back(MakeItem(row.item, row.count));
    stock.mat_costs.push_back(row.price);
    // An item sold while lacking gets 5 pieces, whatever its stock column says.
    stock.mat_storage.push_back(row.while_lacking ? kStockWhileLacking : row.stock);
}

// Tested only during a draw: an item that the player gains later stays listed until the next one.
bool IsStillLacking(const MatShopRow& row) {
    return row.while_lacking && !DataManager::IfHaveItem(row.item) && !DataManager::IfRecipeUnlocked(row.item);
}

/// A new game draws its stock before start-up reaches `Init`.
void EnsureLoaded() {
    if (!AppState<Tables>().loaded) Init();
}

void ClearAll(auto&... lists) { (lists.clear(), ...); }

bool AllOfSize(std::size_t size, const auto&... lists) { return ((lists.size() == size) && ...); }

}  // namespace

bool Data::IsSound() const {
    // Equal lengths let code test an index against one list and then use it on the other three of
    // the same shop.
    return AllPresent(blackmarket_items) && AllOfSize(marketIDs.size(), blackmarket_items, costs, storage) &&
           AllPresent(matshop_items) && AllOfSize(mat_IDs.size(), matshop_items, mat_costs, mat_storage);
}

Data& data() { return AppState<Data>(); }

void Init() {
    // The final `true` sets `loaded` before the draws below. Without it their EnsureLoaded would
    // call Init again without end.
    AppState<Tables>() = {{"CSV/Market", ReadMarketRow}, {"CSV/MatShopItems", ReadMatShopRow}, true};
    if (ArchiveManager::Load(SaveFile::Shop, data())) return;
    Refresh_blackmarket();
    Refresh_matshop();
}

void SaveData() { ArchiveManager::Save(SaveFile::Shop); }

const Catalogue<MarketRow>& dataDict() { return AppState<Tables>().market; }

const Catalogue<MatShopRow>& MatdataDict() { return AppState<Tables>().materials; }

OfferCurrency CurrencyOfOffer(int index) {
    const std::vector<std::string>& ids = data().marketIDs;
    // An index outside the list gives Unknown, which the sale then refuses.
    return index >= 0 && index < std::ssize(ids) ? dataDict()[ids[index]].currency : OfferCurrency::Unknown;
}

void Refresh_blackmarket() {
    // Must come before the clearing, since Init fills these same lists, from the save or by a draw
    // of its own.
    EnsureLoaded();
    Data& stock = data();
    ClearAll(stock.marketIDs, stock.blackmarket_items, stock.costs, stock.storage);

    const std::vector<std::string> drawn = DrawByWeight(dataDict(), kMarketOffers);
    // One pass for each currency groups the offers by it; within a group they keep the order of
    // the draw.
    for (const OfferCurrency currency : {OfferCurrency::Ad, OfferCurrency::Gem, OfferCurrency::Coin}) {
        for (const std::string& id : drawn) {
            if (dataDict()[id].currency == currency) AddMarketOffer(id);
        }
    }
    SaveData();
}

void Refresh_matshop() {
    EnsureLoaded();
    Data& stock = data();
    ClearAll(stock.mat_IDs, stock.matshop_items, stock.mat_costs, stock.mat_storage);

    for (const std::string& id : MatdataDict().IdsWhere(IsStillLacking)) AddMaterialOffer(id);

    const bool advanced = DataManager::OpenAreas(GameManager::data().curHard) >= kAreasForMoreOffers;
    // The lacking items take places first. With 2 of them and 6 places, 4 are drawn; with 6 of
    // them the room is 0 but still one more is drawn, making 7.
    const int room = (advanced ? kMaterialOffersLater : kMaterialOffers) - static_cast<int>(stock.mat_IDs.size());
    // No row can be listed twice: the lacking ones have weight 0, which the draw leaves out.
    for (const std::string& id : DrawByWeight(MatdataDict(), std::max(room, 1))) AddMaterialOffer(id);
}

void StartNewDay() {
    Refresh_blackmarket();
    Refresh_matshop();
    // Filling overwrites the entries that exist and adds none, so both lists keep their length.
    std::ranges::fill(DataManager::data().Shop_RefreshTimes, 0);
    std::ranges::fill(DataManager::data().Shop_equip, kEquipPackStock);
}

}  // namespace ShopManager
