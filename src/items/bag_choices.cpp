/*
 * Decides what a bag lists and what it gives up. ListEquipment sorts by the player's stored
 * preference, then drops what the filter rejects. DiscardChoice gathers references to stacks and
 * pieces, which can be counted, priced, checked for rarity and erased from the bag's own lists.
 */
#include "items/bag_choices.h"

#include <algorithm>

#include "core/player_data.h"
#include "heroes/equip_catalogue.h"
#include "items/item_catalogue.h"

namespace {

constexpr int kSortByLevel = 0;
constexpr int kSortByRarity = 1;

template <class T>
bool IsIn(const std::vector<T>& list, const T& value) {
    return std::ranges::find(list, value) != list.end();
}

bool Allows(const std::vector<int>& chosen, int value) { return chosen.empty() || IsIn(chosen, value); }

}  // namespace

bool EquipFilter::IsOn() const { return position != kAnyPosition || !equip_star.empty() || !equip_rare.empty(); }

// All three conditions must hold, but one match within a list is enough: stars {4, 5} and no
// rarities let through a 4-star piece of whatever rarity, if its position fits.
bool EquipFilter::Passes(const Equipment& piece) const {
    return (position == kAnyPosition || position == piece.E_pos) && Allows(equip_star, piece.E_Star) &&
           Allows(equip_rare, piece.E_Class);
}

std::vector<Ref<Equipment>> ListEquipment(const std::vector<Ref<Equipment>>& pieces, const EquipFilter& filter) {
    std::vector<Ref<Equipment>> listed =
        SortsEquipmentByRarity() ? EquipManager::Sort_by_class(pieces, true) : EquipManager::Sort_by_lvl(pieces);
    std::erase_if(listed, [&filter](const Ref<Equipment>& piece) { return !filter.Passes(*piece); });
    return listed;
}

bool SortsEquipmentByRarity() { return DataManager::data().equip_sort != kSortByLevel; }

void ToggleEquipSort() {
    int& order = DataManager::data().equip_sort;
    if (order == kSortByLevel) {
        order = kSortByRarity;
    } else if (order == kSortByRarity) {
        order = kSortByLevel;
    }
}

bool DiscardChoice::Holds(const Ref<Item>& stack) const { return IsIn(deleteItems, stack); }

bool DiscardChoice::Holds(const Ref<Equipment>& piece) const { return IsIn(deleteEquips, piece); }

// A stack counts as one here, whatever its number, unlike in Price.
int DiscardChoice::Count() const { return static_cast<int>(deleteItems.size() + deleteEquips.size()); }

double DiscardChoice::Price() const {
    double price = 0;
    // The whole stack is sold: 5 items at 20 each add 100.
    for (const Ref<Item>& stack : deleteItems) price += ItemManager::GetSellPrice(stack->id) * stack->num;
    for (const Ref<Equipment>& piece : deleteEquips) price += EquipManager::GetSellPrice(*piece);
    return price;
}

bool DiscardChoice::HasRarityAbove(int rarity) const {
    return std::ranges::any_of(deleteItems, [rarity](const Ref<Item>& stack) { return stack->I_class > rarity; }) ||
           std::ranges::any_of(deleteEquips, [rarity](const Ref<Equipment>& piece) { return piece->E_Class > rarity; });
}

// Matching is by identity, so a similar stack that was not chosen stays. The choice itself keeps
// its entries.
void DiscardChoice::RemoveFrom(std::vector<Ref<Item>>& stacks, std::vector<Ref<Equipment>>& pieces) const {
    std::erase_if(stacks, [this](const Ref<Item>& stack) { return Holds(stack); });
    std::erase_if(pieces, [this](const Ref<Equipment>& piece) { return Holds(piece); });
}
