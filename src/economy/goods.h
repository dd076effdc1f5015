// Things on their way to the player, and the lists in which the tables promise them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/records/equipment.h"
#include "core/records/item.h"
#include "core/table.h"

struct Goods {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;

    static Goods Of(Ref<Item> item) { return {{std::move(item)}, {}}; }
};

struct Reward {
    enum class Kind { Item, Equip, Energy };

    Kind kind = Kind::Item;
    /// Empty for energy.
    std::string id;
    double count = 1;
};

/// Reads "Item:CatFood_0*5;Equip:Weapon_1;Energy:10". Entries of any other kind are left out.
std::vector<Reward> ReadRewards(const Row& row, Column column);
/// Reads a list of items alone, such as "CatFood_0*5;Item_SP_1*100".
std::vector<Reward> ReadItemRewards(const Row& row, Column column, char count_mark);
/// The items and freshly rolled equipment of a list, without its energy.
Goods RollGoods(const std::vector<Reward>& rewards);
/// Appends a newly rolled piece. An id that the catalogue lacks is logged and skipped.
void RollEquipInto(std::vector<Ref<Equipment>>& equips, const std::string& id);

/// Pays the list of a mission or a commission, its energy even beyond the cap, and returns the goods for showing.
/// Says so when some went to the mail. Does not save.
Goods PayRewards(const std::vector<Reward>& rewards);
/// Puts goods into the bag, with the "delivery" notice when some went to the mail. Does not save.
void ClaimOrDeliver(const Goods& goods);
/// Puts goods into the bag, or silently into the mail, and shows them on the claim panel. Does not save.
void ClaimAndShow(const Goods& goods);
