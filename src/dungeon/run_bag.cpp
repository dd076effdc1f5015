/*
 * Adds, takes, finds and counts what a run carries, all of it held in the run's data: item stacks,
 * spare gear, dream items and a purse of coins. Lookups go by id through `GetItem`, which hands
 * out the stack itself, so a change to it lands in the bag. Room is a matter of stacks and not of
 * amounts, and adding does not check it.
 */
#include "dungeon/run_bag.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "core/player_data.h"
#include "dungeon/quick_slots.h"
#include "dungeon/run.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "items/bag_choices.h"
#include "items/item_catalogue.h"

namespace DungeonManager {

void AddItem(const Item& item) {
    if (item.id == kCoinId) {
        data().D_coins += std::floor(item.num);
    } else if (const Ref<Item> stack = GetItem(item.id)) {
        stack->num += item.num;
    } else if (item.id.empty()) {
        Log::Warning("An item without an id cannot go into the run bag");
    } else {
        Item& added = *data().D_items.emplace_back(item.Copy(item.num));
        if (ItemManager::Is_temp_item(added)) added.temp = true;
    }
}

void RemoveItem(const Item& item) {
    // Id and amount are copied first, since `item` may be one of the stacks that the loop lowers
    // and the erase destroys.
    const std::string id = item.id;
    double owed = item.num;
    std::vector<Ref<Item>>& stacks = data().D_items;
    // The last stacks pay first: 5 owed by stacks of 4 and 3 empties the 3 and leaves 2 in the
    // other. Anything owed beyond what is held is dropped silently.
    for (auto stack = stacks.rbegin(); stack != stacks.rend(); ++stack) {
        if ((*stack)->id != id) continue;
        const double taken = std::min(owed, (*stack)->num);
        (*stack)->num -= taken;
        owed -= taken;
    }
    std::erase_if(stacks, [&id](const Ref<Item>& stack) { return stack->id == id && stack->num <= 0; });
}

void ThrowAway(const Item& stack) {
    RemoveItem(stack);
    QuickSlots::Relink();
}

void Sell(const DiscardChoice& choice) {
    data().D_coins += choice.Price();
    choice.RemoveFrom(data().D_items, data().D_equips);
    QuickSlots::Relink();
}

Ref<Item> GetItem(std::string_view id) {
    return FindIn(data().D_items, [id](const Item& stack) { return stack.id == id; });
}

bool IfHaveItem(std::string_view id) { return GetItem(id) != nullptr; }

bool CheckBuffItem(std::string_view id) {
    return std::ranges::any_of(data().D_items, [id](const Ref<Item>& stack) { return Contains(stack->id, id); });
}

bool IfHaveDreamItem(std::string_view id) {
    return std::ranges::any_of(data().D_DreamItems, [id](const Ref<DreamItem>& item) { return item->ID == id; });
}

std::vector<Ref<Item>> GetScrollSkills() {
    std::vector<Ref<Item>> scrolls;
    std::ranges::copy_if(data().D_items, std::back_inserter(scrolls),
                         [](const Ref<Item>& stack) { return stack->type == ItemType::Scroll; });
    return scrolls;
}

std::vector<Ref<Item>> GetPassiveItems() {
    constexpr int kFirstPassive = 14;
    constexpr int kLastPassive = 33;
    std::vector<Ref<Item>> passives;
    std::ranges::copy_if(data().D_items, std::back_inserter(passives), [](const Ref<Item>& stack) {
        // "Item_DU_19" splits into "Item", "DU" and "19" and so passes; an id of another shape, or
        // without a readable number, counts as 0 and fails.
        const std::vector<std::string> parts = Split(stack->id, "_");
        const int number = parts.size() > 2 && Contains(parts[1], "DU") ? ParseInt(parts[2]).value_or(0) : 0;
        return number >= kFirstPassive && number <= kLastPassive;
    });
    return passives;
}

int GetNumOfAllItems() {
    const auto stacks =
        std::ranges::count_if(data().D_items, [](const Ref<Item>& stack) { return stack->type != ItemType::Special; });
    return static_cast<int>(stacks + std::ssize(data().D_equips));
}

// Goes below zero when the bag holds more than its storage, so callers compare with `> 0` or `<=
// 0`.
int FreeBagSlots() { return DataManager::data().dunBagStorage - GetNumOfAllItems(); }

bool NeedsNewSlot(const Item& item) { return item.type != ItemType::Special && !IfHaveItem(item.id); }

bool HasRoomFor(const Item& item) { return !NeedsNewSlot(item) || FreeBagSlots() > 0; }

}  // namespace DungeonManager
