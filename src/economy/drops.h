// What chests, fights and sweeps drop, and what a dream pays when it is first cleared.
//
// A drop string is groups joined by ">", each "chance-count<entry;entry;...", an entry being "Item:id*min/max" or
// "Equip:id". One roll from 0 to 100 serves all its groups: each whose chance is above the roll gives `count`
// different entries. So a roll that is lucky enough for a rare group brings every commoner one too.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/catalogue.h"
#include "core/records/delivery_package.h"
#include "core/records/equipment.h"
#include "core/records/item.h"
#include "economy/goods.h"

/// Where loot comes from. But for the sweep, each has the number of its `Constant::RoomType`.
enum class DropSource {
    Sweep = -1,
    Monster = 2,
    Chest = 3,
    CursedChest = 4,
    MatBox = 5,
    Boss = 8,
    Elite = 10,
    Wave = 11
};

/// The sources in the order of the table's columns.
inline constexpr std::array kSourceOfColumn{DropSource::Chest,   DropSource::CursedChest, DropSource::MatBox,
                                            DropSource::Monster, DropSource::Boss,        DropSource::Sweep,
                                            DropSource::Elite,   DropSource::Wave};

struct DropEntry {
    /// An entry of an unknown kind uses up a draw and gives nothing.
    enum class Kind { Nothing, Item, Equip };

    Kind kind = Kind::Nothing;
    std::string id;
    int min = 1;
    int max = 1;
};

struct DropGroup {
    /// In percent.
    float chance = 0;
    int count = 0;
    std::vector<DropEntry> pool;
};

struct RewardRow {
    std::map<DropSource, std::vector<DropGroup>> drops;
    std::vector<Reward> first_clear;
};

namespace RewardManager {

void Init();
const Catalogue<RewardRow>& dataDict();

/// Rolls the row's drops and appends them, unmerged, to the two lists.
void DropItems(const std::string& reward_id, DropSource source, std::vector<Ref<Item>>& items,
               std::vector<Ref<Equipment>>& equips);
/// The same for a room; a kind of room that has no drops gives nothing.
void DropItems(const std::string& reward_id, RoomType room, std::vector<Ref<Item>>& items,
               std::vector<Ref<Equipment>>& equips);

/// A new package, which is not put into the mail. Empty for an unknown id.
Ref<DeliveryPackage> GetFirstPassReward(const std::string& reward_id);

}  // namespace RewardManager
