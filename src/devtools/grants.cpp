/*
 * Puts currency, energy, items, equipment and dolls straight into the player's data or the current
 * run. A typed id goes to the bag that GrantTo names: GiveAtHome tells equipment from plain items
 * by the id, while GiveInRun makes an Item of any id. Equipment made at home bypasses the item bag
 * and lands in equipInventory through AddEquip.
 */
#include "devtools/grants.h"

#include <algorithm>
#include <array>
#include <optional>

#include "companions/doll_order.h"
#include "companions/dolls.h"
#include "core/energy.h"
#include "core/player_data.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace GameManager {
namespace {

constexpr int kPurse = 10000;
constexpr int kEnergy = 50;
constexpr int kSanity = 9999;
constexpr int kHeap = 100;
constexpr int kDollClips = 20;
constexpr int kFirstDish = 14;
constexpr int kLastDish = 33;

/// The items `prefix` + `first` to `prefix` + `last`.
void GiveEach(const char* prefix, int first, int last, int count) {
    // Both ends are included, so equal ends give a single item, as AddMat uses for each grade.
    for (int number = first; number <= last; ++number) DataManager::AddItem(ItemOf(prefix + NumberText(number), count));
}

bool NamesEquipment(const std::string& id) {
    return std::ranges::any_of(std::array{"Weapon", "Head", "Foot", "Body"},
                               [&](const char* kind) { return Contains(id, kind); });
}

void GiveAtHome(const std::string& id, int count) {
    if (!NamesEquipment(id)) return DataManager::AddItem(ItemOf(id, count));
    // Equipment goes into its list one object at a time, so a count of 3 means three calls.
    for (int piece = 0; piece < count; ++piece) AddEquip(EquipManager::GetAEquip(id));
}

void GiveInRun(const std::string& id, int count) {
    Item item = ItemOf(id, count);
    item.newdot = true;
    DungeonManager::AddItem(item);
}

// Brings the recipe item in line with the recipe. If the dish is unlocked, a held item is removed;
// if it is still locked, a held item is set to a count of 1, or a new one is added.
void SettleRecipe(const std::string& dish) {
    const FoodRecipe* recipe = ItemManager::FoodSmithingDict().Find(dish);
    if (!recipe) return;
    const Ref<Item> held = FindIn(DataManager::data().SpItemInventory,
                                  [&](const Item& item) { return Contains(item.id, recipe->recipe_item); });
    if (DataManager::IfRecipeUnlocked(dish)) {
        // The copy keeps the argument apart from the inventory entry that is being removed.
        if (held) DataManager::RemoveItem(Item(*held));
    } else if (held) {
        held->num = 1;
    } else {
        DataManager::AddItem(ItemOf(recipe->recipe_item, 1));
    }
}

}  // namespace

void AddCoins() { DataManager::AddCoin(kPurse); }

void AddGem() { DataManager::AddGem(kPurse); }

void AddEnergy() { DataManager::AddEnergy(kEnergy, true); }

void AddSan() {
    // Sanity is kept in the run's data, so nothing happens outside a run.
    if (DataManager::data().inDungeon) DungeonManager::data().D_san += kSanity;
}

void AddEquip() { AddEquip(EquipManager::GetRandomEquipByClass(1)); }

void AddEquip(const Ref<Equipment>& equip) {
    // A null result from a generator is dropped here, so callers need not test for it.
    if (equip) DataManager::data().equipInventory.push_back(equip);
}

void AddItem(const std::string& typed, GrantTo bag) {
    if (!typed.empty()) {
        const auto [id, count_text] = CutAt(typed, ',');
        // A bare id counts as one at home. In a run the count must come from the text, as the 3 in
        // "Item_DU_0,3", and an unreadable one ends the call before anything is given.
        const bool implied = bag == GrantTo::HomeBag && !Contains(typed, ",");
        const std::optional<int> count = implied ? 1 : ParseInt(count_text);
        if (!count) return;
        bag == GrantTo::HomeBag ? GiveAtHome(id, *count) : GiveInRun(id, *count);
    }
    GetItems(bag);
}

void GetItems(GrantTo bag) {
    const auto add = bag == GrantTo::HomeBag ? DataManager::AddItem : DungeonManager::AddItem;
    for (const auto& [id, row] : ItemManager::ItemDict()) add(ItemOf(id, kHeap));
}

void AddMat() {
    GiveEach("MemoryClip_", 6, 8, kHeap);
    GiveEach("Item_SP_", 15, 17, kHeap);
    GiveEach("Item_SP_", 60, 67, kHeap);
    for (int grade = 0; grade <= 4; ++grade) {
        GiveEach("DollFavor_", grade, grade, kHeap);
        GiveEach("CatFood_", grade, grade, kHeap);
    }
    DataManager::AddItem(ItemOf("Item_DU_0", kHeap));
    GiveEach("Item_DU_", 7, 13, 1);
    for (int dish = kFirstDish; dish <= kLastDish; ++dish) SettleRecipe(Format("Item_DU_{0}", dish));
}

void Add_doll_clip() { DataManager::AddItem(ItemOf("Clip_Doll_3", kDollClips)); }

void AddStone() { GiveEach("Item_SP_", 63, 67, kHeap); }

void UnlockAllDoll() {
    for (const auto& [id, row] : DollManager::dataDict()) {
        // Dolls already owned are passed over, so a second call adds none twice.
        if (!DataManager::If_have_doll(id)) DataManager::data().dolls.push_back(DollManager::GetDoll(id));
    }
    // Sorting comes before saving, so that the save holds the sorted list.
    DataManager::SortDolls();
    DataManager::SaveData();
}

}  // namespace GameManager
