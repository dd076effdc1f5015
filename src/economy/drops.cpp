/*
 * Reads the reward table into groups of possible drops and rolls them into items and equipment.
 * The parser turns each cell into groups and stores them by source. A drop request looks up its
 * row, makes one roll and draws from each group that the roll admits, appending to the caller's
 * lists. First-clear rewards take another path: they are a fixed list, turned into goods and
 * wrapped in a package.
 */
#include "economy/drops.h"

#include <algorithm>
#include <array>

#include "dungeon/run_bag.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"

namespace {

/// Carrying this dish doubles every drop whose id contains the coin's, forge materials included.
constexpr char kCoinDoubler[] = "Item_DU_28";

// The eight drop columns, 0 to 7, follow kSourceOfColumn, so the first-clear list sits in column
// 8. A new source there has to move this number too.
enum class Col { FirstDrops, FirstClear = 8 };

// Cuts at ":" first, then at "*" and "/": "Item:CatFood_1*2/4" becomes the id CatFood_1 with 2 to
// 4 pieces. Equipment keeps the default amounts, which its roll doesn't use.
DropEntry ReadEntry(const Row& row, const std::string& text) {
    const auto [kind, rest] = CutAt(text, ':');
    const auto [id, amounts] = CutAt(rest, '*');
    if (kind == "Equip") return {DropEntry::Kind::Equip, id};
    if (kind != "Item") return {};
    const auto [min, max] = CutAt(amounts, '/');
    if (min.empty() || max.empty()) {
        row.Report("a dropped item is written Item:id*min/max");
        return {};
    }
    return {DropEntry::Kind::Item, id, row.ToInt(min), row.ToInt(max)};
}

DropGroup ReadGroup(const Row& row, const std::string& text) {
    const auto [head, tail] = CutAt(text, '<');
    const auto [chance, count] = CutAt(head, '-');
    DropGroup group{static_cast<float>(row.ToDouble(chance)), row.ToInt(count), {}};
    for (const std::string& entry : Split(CutAt(tail, '<').before, ";")) group.pool.push_back(ReadEntry(row, entry));
    // Drawn entries leave the pool, so a count above its size would end up drawing from an empty
    // one.
    if (group.count > std::ssize(group.pool)) {
        row.Report("a drop group draws more entries than it lists");
        group.count = static_cast<int>(group.pool.size());
    }
    return group;
}

RewardRow ReadRewardRow(const Row& row) {
    RewardRow reward;
    int column = 0;
    for (const DropSource source : kSourceOfColumn) {
        // This makes an entry even when the cell is empty, and DropItems relies on that when it
        // calls at().
        std::vector<DropGroup>& groups = reward.drops[source];
        for (const std::string& group : SplitNonEmpty(row.Text(Column(Col::FirstDrops) + column++), ">")) {
            groups.push_back(ReadGroup(row, group));
        }
    }
    reward.first_clear = ReadRewards(row, Col::FirstClear);
    return reward;
}

/// Battle items from any other source may be taken home.
bool GivesRunOnlyItems(DropSource source) {
    return source == DropSource::Monster || source == DropSource::Chest || source == DropSource::CursedChest;
}

Ref<Item> RollItem(const DropEntry& entry, DropSource source) {
    // The upper bound is left out of the range, hence the + 1 that lets the maximum itself drop.
    Ref<Item> item = MakeItem(entry.id, Random::Range(entry.min, entry.max + 1));
    if (Contains(entry.id, kCoinId) && DungeonManager::CheckBuffItem(kCoinDoubler)) item->num *= 2;
    // The mark depends on the source as well as the item: the same battle item is temporary from a
    // chest but not from a boss.
    item->temp = GivesRunOnlyItems(source) && ItemManager::Is_temp_item(*item);
    return item;
}

void DrawGroup(const DropGroup& group, DropSource source, std::vector<Ref<Item>>& items,
               std::vector<Ref<Equipment>>& equips) {
    // Draws are made without replacement, and on a copy, because the group belongs to the shared
    // table and must be whole for the next roll.
    std::vector<DropEntry> pool = group.pool;
    for (int draw = 0; draw < group.count; ++draw) {
        const auto entry = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
        if (entry->kind == DropEntry::Kind::Item) items.push_back(RollItem(*entry, source));
        if (entry->kind == DropEntry::Kind::Equip) RollEquipInto(equips, entry->id);
        pool.erase(entry);
    }
}

}  // namespace

namespace RewardManager {

void Init() { AppState<Catalogue<RewardRow>>() = {"CSV/Reward", ReadRewardRow}; }

const Catalogue<RewardRow>& dataDict() { return AppState<Catalogue<RewardRow>>(); }

void DropItems(const std::string& reward_id, DropSource source, std::vector<Ref<Item>>& items,
               std::vector<Ref<Equipment>>& equips) {
    // Has to come before the lookup: a room number cast to a source may match no column, and at()
    // would throw for it.
    if (std::ranges::find(kSourceOfColumn, source) == kSourceOfColumn.end()) {
        Log::Info("无相应掉落数据:{} {}", reward_id, static_cast<int>(source));
        return;
    }
    const RewardRow* row = dataDict().Find(reward_id);
    if (!row) {
        Log::Error("CSV/Reward has no row \"{}\"", reward_id);
        return;
    }
    const float roll = Random::Float(0, 100);
    for (const DropGroup& group : row->drops.at(source)) {
        // A roll of 12 admits groups with a chance of 100 or 30, but not one of 5. A chance of 0
        // is never above the roll.
        if (group.chance > roll) DrawGroup(group, source, items, equips);
    }
}

void DropItems(const std::string& reward_id, RoomType room, std::vector<Ref<Item>>& items,
               std::vector<Ref<Equipment>>& equips) {
    DropItems(reward_id, static_cast<DropSource>(room), items, equips);
}

Ref<DeliveryPackage> GetFirstPassReward(const std::string& reward_id) {
    Ref<DeliveryPackage> package = New<DeliveryPackage>();
    // RollGoods leaves energy out, so an energy entry in a first-clear list doesn't reach the
    // package.
    Goods goods = RollGoods(dataDict()[reward_id].first_clear);
    package->items = std::move(goods.items);
    package->equips = std::move(goods.equips);
    return package;
}

}  // namespace RewardManager
