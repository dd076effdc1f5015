/*
 * Turns held things into coins, and coins into bag slots. Sales work on the player record through
 * DataManager with prices from the item and equipment catalogues, and the single sales end by
 * showing the coins gained. Asking the player is a separate step: SellIfSure only gates the action
 * it is given, and the sale functions themselves ask nothing.
 */
#include "items/home_bag.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "heroes/equip_catalogue.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace HomeBag {
namespace {

constexpr int kBaseSlotPrice = 1500;
constexpr int kSlotPriceStep = 300;
/// The capacity at which slots would cost the base price.
constexpr int kBaseCapacity = 12;

void AnnounceSale(const char* key, double coins) {
    ViewManager::PopUpMessage(Language::Get(key));
    ViewManager::Show_claim_item({MakeItem(kCoinId, coins)}, {});
}

}  // namespace

std::vector<Ref<Item>> ListSpecials() {
    std::vector<Ref<Item>> stacks = DataManager::data().SpItemInventory;
    std::erase_if(stacks, [](const Ref<Item>& stack) {
        return stack->id.empty() || stack->id == kCoinId || stack->id == kGemId;
    });
    return stacks;
}

// At capacity 20 there are (20 - 12) / 4 = 2 steps, so the price is 1500 + 2 * 300 = 2100.
int SlotPrice(int capacity) { return kBaseSlotPrice + (capacity - kBaseCapacity) / kSlotsPerPurchase * kSlotPriceStep; }

bool BuySlots(int& capacity) {
    if (!DataManager::SpendCoin(SlotPrice(capacity))) return false;
    // SpendCoin has already saved by now, so the new capacity needs the save below.
    capacity += kSlotsPerPurchase;
    DataManager::SaveData();
    return true;
}

void SellIfSure(int rarity, const Action& sale) {
    if (rarity <= kLastPlainRarity) return Run(sale);
    ViewManager::PopUpYesOrNo(Language::Get("info_134"), sale);
}

void SellOneItem(const Item& item) {
    const double payment = ItemManager::GetSellPrice(item.id) * item.num;
    // Coins come first because AddCoin does not save and RemoveItem does, so one save holds both
    // halves of the sale.
    DataManager::AddCoin(payment);
    DataManager::RemoveItem(item);
    AnnounceSale("info_136", payment);
}

bool SellEquip(const Ref<Equipment>& piece) {
    const Ref<Equipment> sold = piece;  // the argument may be an entry of the bag
    // Erased before payment, so a piece that is not in the bag brings no coins.
    if (std::erase(DataManager::data().equipInventory, sold) == 0) return false;
    const double price = EquipManager::GetSellPrice(*sold);
    DataManager::AddCoin(price);
    AnnounceSale("info_137", price);
    return true;
}

void Discard(const DiscardChoice& choice) {
    choice.RemoveFrom(DataManager::data().ItemInventory, DataManager::data().equipInventory);
    DataManager::AddCoin(choice.Price());
}

}  // namespace HomeBag
