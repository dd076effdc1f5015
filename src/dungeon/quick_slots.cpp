/*
 * Keeps the quick-use slots as a list of shared pointers to the run bag's stacks, without gaps, so
 * an empty slot is just a shorter list. A stack counts as held when the pointer itself is in the
 * list, not when an id matches. `Relink` must come first on a loaded run, because it removes the
 * null slots that `DropUsedUp` would dereference.
 */
#include "dungeon/quick_slots.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "items/item_catalogue.h"

namespace {

// Ranges of the number in "Item_DU_7".
constexpr int kFirstSanityItem = 7;
constexpr int kLastSanityItem = 13;

// The third part is the number, so "Item_DU_7" passes for 7 to 13 and "Item_DU_14" fails. An id
// with fewer parts, or with no number there, fails too.
bool IsDungeonItemBetween(std::string_view id, int first, int last) {
    const std::vector<std::string> parts = Split(id, "_");
    if (parts.size() < 3 || parts[1] != "DU") return false;
    const std::optional<int> number = ParseInt(parts[2]);
    return number && first <= *number && *number <= last;
}

template <class Predicate>
std::vector<Ref<Item>> StacksWhere(Predicate wanted) {
    std::vector<Ref<Item>> stacks;
    std::ranges::copy_if(DungeonManager::data().D_items, std::back_inserter(stacks),
                         [&](const Ref<Item>& stack) { return wanted(*stack); });
    return stacks;
}

std::vector<Ref<Item>>& Slots() { return DungeonManager::data().D_quickUseItem; }

void PutInFreeSlot(const Ref<Item>& stack) {
    if (std::ssize(Slots()) < QuickSlots::kCount) Slots().push_back(stack);
}

}  // namespace

namespace QuickSlots {

void Relink() {
    for (Ref<Item>& slot : Slots())
        if (slot) slot = DungeonManager::GetItem(slot->id);
    std::erase(Slots(), nullptr);
}

void DropUsedUp() {
    std::erase_if(Slots(), [](const Ref<Item>& stack) { return stack->num <= 0; });
}

void FillFromBag() {
    for (const Ref<Item>& stack : DungeonManager::GetBattleItems()) {
        // Without the `Holds` check, a stack already in one slot would take the other as well.
        if (stack->type == ItemType::InBattle && !Holds(stack)) PutInFreeSlot(stack);
    }
}

std::vector<Ref<Item>> Candidates() {
    return StacksWhere([](const Item& item) {
        using enum ItemType;
        return (item.type == InBattle || item.type == InDungeon || item.type == Scroll) &&
               ItemManager::Use_inBat(item.id);
    });
}

bool Holds(const Ref<Item>& stack) { return std::ranges::count(Slots(), stack) > 0; }

void Toggle(const Ref<Item>& stack) {
    // Erasing nothing means that the stack was in no slot. With both slots full, the request is
    // then dropped.
    if (std::erase(Slots(), stack) == 0) PutInFreeSlot(stack);
}

}  // namespace QuickSlots

namespace DungeonManager {

std::vector<Ref<Item>> GetBattleItems() {
    return StacksWhere([](const Item& item) { return ItemManager::Use_inBat(item.id); });
}

bool checkIfUseDirectly(std::string_view id) { return IsDungeonItemBetween(id, kFirstSanityItem, kLastSanityItem); }

}  // namespace DungeonManager
