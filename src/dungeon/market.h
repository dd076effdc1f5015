// The market between two floors. Offers live only as long as its page; what is bought goes into the run bag.
#pragma once

#include <string>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"

/// One card of the market.
struct MarketOffer {
    enum class Currency { Coins, Gems, Video, NotForSale };

    std::string row_id;
    /// The goods: one of the two is set, or neither for a faulty row.
    Ref<Item> item;
    Ref<Equipment> equip;
    Currency currency = Currency::NotForSale;
    int price = 0;
    int stock = 0;
};

namespace DungeonMarket {

void Init();

/// Draws `count` offers of different rows among those the player's progress has opened; fewer when the rows run out.
std::vector<Ref<MarketOffer>> DrawOffers(int count);

/// The cards of one page, by the areas open at this difficulty. Beyond the last area there are none.
int CardCount();
/// Pays for a new page, with a video the first time in a run, and then calls `restock`. The video's turn is spent
/// whatever becomes of the video.
void Refresh(const Action& restock);

/// Buys one of an offer and shows it in the claim panel, or refuses with a toast. `on_bought` runs once the stock has
/// dropped, which for a video is later.
void Buy(const Ref<MarketOffer>& offer, Action on_bought);

}  // namespace DungeonMarket
