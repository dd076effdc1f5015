/*
 * Keeps the home stacks, the purse and the equipment of the player record. Stacks live in two
 * lists, special and ordinary: adding and removing pick one by the item's type, while lookups
 * search both, the ordinary list first. Coins and gems are stacks like the others, so paying is a
 * check followed by RemoveItem and a refresh of the matching tag. Rewards go through
 * ClaimListOfThings, which heeds the capacities that AddItem ignores.
 */
#include "items/inventory.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/key_value_store.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "engine/base/numbers.h"
#include "items/item_catalogue.h"

Item ItemOf(std::string_view id, double count) {
    const std::string key(id);
    return {id, count, ItemManager::GetType(key), ItemManager::GetClass(key)};
}

Ref<Item> MakeItem(std::string_view id, double count) { return New<Item>(ItemOf(id, count)); }

namespace DataManager {
namespace {

using Stacks = std::vector<Ref<Item>>;

// The item's own type decides, not the table's.
Stacks& InventoryFor(const Item& item) {
    return item.type == ItemType::Special ? data().SpItemInventory : data().ItemInventory;
}

Ref<Item> FindStack(const Stacks& stacks, std::string_view id) {
    return FindIn(stacks, [id](const Item& stack) { return stack.id == id; });
}

// A single stack has to meet the condition; the amounts of several stacks are not added up.
bool AnyStack(std::string_view id, auto count_suffices) {
    const auto suffices = [&](const Item& stack) { return stack.id == id && count_suffices(stack.num); };
    return FindIn(data().ItemInventory, suffices) || FindIn(data().SpItemInventory, suffices);
}

double CountOf(std::string_view id) {
    const Ref<Item> stack = GetItem(id);
    return stack ? stack->num : 0;
}

// Special items need no slot, and an item that passes the held check is taken to join its stack.
// Otherwise a slot must be free: 11 stacks of 12 leave room, 12 of 12 do not.
bool FitsInBag(const Item& item) {
    return item.type == ItemType::Special || CheckIfItemEnough(*item.Copy()) ||
           std::cmp_less(data().ItemInventory.size(), data().itemStorage);
}

bool AnyNew(const auto& things) {
    return std::ranges::any_of(things, [](const auto& thing) { return thing->newdot; });
}

}  // namespace

Ref<Item> GetItem(std::string_view id) {
    Ref<Item> stack = FindStack(data().ItemInventory, id);
    return stack ? stack : FindStack(data().SpItemInventory, id);
}

void AddItem(const Item& item) {
    if (item.id == kSoulExpId) {
        Add_soul_exp(item.num);
    } else if (const Ref<Item> stack = FindStack(InventoryFor(item), item.id)) {
        stack->num += item.num;
    } else if (!item.id.empty()) {
        // The count is passed on explicitly, so the new stack starts with the whole amount gained.
        InventoryFor(item).push_back(item.Copy(item.num));
    }
}

void RemoveItem(const Item& item) {
    const Item taken = item;  // the argument may be the very stack that goes
    std::erase_if(InventoryFor(taken), [&taken](const Ref<Item>& stack) {
        if (stack->id != taken.id) return false;
        // Taking more than is held simply drops the stack: 3 less 5 gives -2, which is erased, so
        // no debt remains.
        stack->num -= taken.num;
        return stack->num <= 0;
    });
    SaveData();
}

bool CheckIfItemEnough(const Item& item) {
    return AnyStack(item.id, [&item](double held) { return held >= item.num; });
}

bool IfHaveItem(std::string_view id) { return GetItem(id) != nullptr; }

bool CheakContainItem(std::string_view id, int count) {
    return AnyStack(id, [count](double held) { return held > count; }) ||
           FindIn(data().equipInventory, [id](const Equipment& piece) { return piece.ID == id; });
}

double GetCoinNum() { return std::floor(CountOf(kCoinId)); }

void AddCoin(double amount) {
    AddItem(ItemOf(kCoinId, std::floor(amount)));
    ViewManager::UpdateTagUI(kCoinTag);
}

bool SpendCoin(double amount) {
    const Item price = ItemOf(kCoinId, std::floor(amount));
    // Both sides are whole numbers here: 100.6 coins meet a price of 100.9 as 100 against 100, and
    // the stack keeps the 0.6.
    const bool affordable = price.num <= GetCoinNum();
    if (!affordable) return false;
    RemoveItem(price);
    ViewManager::UpdateTagUI(kCoinTag);
    return true;
}

double GetGemNum() { return CountOf(kGemId); }

void AddGem(double amount) {
    AddItem(ItemOf(kGemId, std::floor(amount)));
    ViewManager::UpdateTagUI(kGemTag);
}

bool SpendGem(double amount) {
    const Item price = ItemOf(kGemId, std::floor(amount));
    const bool affordable = CheckIfItemEnough(price);
    // Runs before the refusal, so a price that cannot be paid passes 0.
    Zr_SaveAndAddInt_InOtherKeyValueSavePairs("SpendGemCountTotal", affordable ? ToInt(price.num) : 0);
    if (!affordable) return false;
    RemoveItem(price);
    ViewManager::UpdateTagUI(kGemTag);
    return true;
}

bool ClaimListOfThings(const std::vector<Ref<Item>>& items, const std::vector<Ref<Equipment>>& equips) {
    const auto overflow = New<DeliveryPackage>();
    for (const Ref<Item>& item : items) {
        // Tested item by item, since a stack just added may have used the last free slot.
        if (FitsInBag(*item)) {
            AddItem(*item);
        } else {
            overflow->items.push_back(item);
        }
    }
    for (const Ref<Equipment>& piece : equips) {
        const bool fits = std::cmp_less(data().equipInventory.size(), data().equipStorage);
        (fits ? data().equipInventory : overflow->equips).push_back(piece);
    }
    if (overflow->IsEmpty()) return true;
    // Everything that did not fit travels in one package, and none is made when all fitted.
    data().packageList.push_back(overflow);
    return false;
}

bool IfHaveNewEquip() { return AnyNew(data().equipInventory); }

bool IfHaveNewItem() { return AnyNew(data().ItemInventory); }

bool IfHaveNewSpItem() { return AnyNew(data().SpItemInventory); }

}  // namespace DataManager
