// What the player picks out of a bag, at home or in a run: the equipment to list, and the things to sell.
#pragma once

#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"

struct EquipFilter {
    static constexpr int kAnyPosition = -1;

    int position = kAnyPosition;
    /// An empty list lets every piece through.
    std::vector<int> equip_star;
    std::vector<int> equip_rare;

    /// Lets every star count and rarity through again.
    void ClearGrades() { *this = {position, {}, {}}; }
    bool IsOn() const;
    bool Passes(const Equipment& piece) const;
};

/// The pieces that pass the filter, in the order that the player has chosen.
std::vector<Ref<Equipment>> ListEquipment(const std::vector<Ref<Equipment>>& pieces, const EquipFilter& filter);
bool SortsEquipmentByRarity();
/// Switches between rarity and level. Does not save.
void ToggleEquipSort();

/// Adds the value to the list, or takes it out if it is there.
template <class T>
void ToggleIn(std::vector<T>& list, const T& value) {
    if (std::erase(list, value) == 0) list.push_back(value);
}

/// Whole stacks and pieces, by identity.
struct DiscardChoice {
    std::vector<Ref<Item>> deleteItems;
    std::vector<Ref<Equipment>> deleteEquips;

    void Toggle(const Ref<Item>& stack) { ToggleIn(deleteItems, stack); }
    void Toggle(const Ref<Equipment>& piece) { ToggleIn(deleteEquips, piece); }
    bool Holds(const Ref<Item>& stack) const;
    bool Holds(const Ref<Equipment>& piece) const;

    int Count() const;
    /// What all of it sells for, in coins.
    double Price() const;
    bool HasRarityAbove(int rarity) const;
    void RemoveFrom(std::vector<Ref<Item>>& stacks, std::vector<Ref<Equipment>>& pieces) const;
};
