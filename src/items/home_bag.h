// Selling out of the bag at home, and making it larger.
#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "items/bag_choices.h"

namespace HomeBag {

/// The player is asked before anything rarer than this is sold or fed.
inline constexpr int kLastPlainRarity = 2;
inline constexpr int kSlotsPerPurchase = 4;

/// The special stacks that the bag shows: all but coins and gems.
std::vector<Ref<Item>> ListSpecials();

/// The coins for more slots in a tab that has `capacity`.
int SlotPrice(int capacity);
/// Pays, raises `capacity` (a field of the player record) and saves. False when the coins are short.
bool BuySlots(int& capacity);

/// Runs the sale of something of that rarity: at once if it is plain, else on the player's yes.
void SellIfSure(int rarity, const Action& sale);
/// Sells `item.num` of that id, saves, and shows what it brought.
void SellOneItem(const Item& item);
/// Sells a piece that lies in the bag and shows what it brought. A worn piece is not sold.
bool SellEquip(const Ref<Equipment>& piece);
/// Sells whole stacks and pieces without a word.
void Discard(const DiscardChoice& choice);

}  // namespace HomeBag
