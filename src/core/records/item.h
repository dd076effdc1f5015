#pragma once

#include <string>
#include <string_view>

#include "core/constant.h"
#include "core/records/record.h"

inline constexpr char kGemId[] = "Item_SP_0";
inline constexpr char kCoinId[] = "Item_SP_1";
inline constexpr char kSoulExpId[] = "Item_SP_59";

// A stack of one item. To take the type and rarity from the item table, use MakeItem (items/inventory.h).
struct Item {
    std::string id;
    double num = 0;
    ItemType type = ItemType::Special;
    int I_class = 0;  // rarity, 1 to 5
    bool Pin = false;
    bool temp = false;    // exists only for the current run
    bool newdot = false;  // not yet looked at

    SAVED_FIELDS(id, num, type, I_class, Pin, temp, newdot);

    Item() = default;
    Item(std::string_view item_id, double count, ItemType item_type, int rarity)
        : id(item_id), num(count), type(item_type), I_class(rarity) {}

    // A new stack of the same item with the same marks. It never takes this stack's count.
    Ref<Item> Copy(double count = 1) const {
        Ref<Item> copy = New<Item>(*this);
        copy->num = count;
        return copy;
    }
};
