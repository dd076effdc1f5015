/*
 * Moves items between the home inventory and the supply slots that a run takes along. A filled
 * slot holds its stack outside the inventory, so a change of slot has to touch both sides.
 */
#include "dungeon/preparation/supplies.h"

#include <algorithm>
#include <iterator>

#include "companions/companion_gates.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "items/inventory.h"

namespace GameManager {
namespace {

constexpr char kBringableSpecialId[] = "Item_SP_62";

bool IsSupply(const Ref<Item>& item) {
    return item->type == ItemType::InBattle || item->type == ItemType::InDungeon || item->type == ItemType::Scroll;
}

}  // namespace

// The special item does not count here, though GetBringableItems lists it when the player has one.
bool HasSupplies() { return std::ranges::any_of(DataManager::data().ItemInventory, IsSupply); }

std::vector<Ref<Item>> GetBringableItems() {
    std::vector<Ref<Item>> items;
    std::ranges::copy_if(DataManager::data().ItemInventory, std::back_inserter(items), IsSupply);
    if (const Ref<Item> special = DataManager::GetItem(kBringableSpecialId)) items.push_back(special);
    return items;
}

bool IsItemBrought(const std::string& id) {
    // Empty slots are null, hence the test before the id is read.
    return std::ranges::any_of(data().supplyItemList, [&](const Ref<Item>& item) { return item && item->id == id; });
}

int MostToBring(const Item& stack) { return std::min(ToInt(stack.num), DataManager::GetCarryItemNumber()); }

void ToggleItemBring(const Item& item, int pos) {
    // The old stack goes back first, or overwriting the slot would lose it. One save at the end
    // covers the whole swap.
    TakeBackSupply(pos);
    data().supplyItemList.at(pos) = item.Copy(item.num);
    DataManager::RemoveItem(item);
    SaveGame();
}

// Harmless on an empty slot. Nothing is saved here, so that is left to the caller.
void TakeBackSupply(int pos) {
    Ref<Item>& slot = data().supplyItemList.at(pos);
    if (slot) DataManager::AddItem(*slot);
    slot = nullptr;
}

}  // namespace GameManager
