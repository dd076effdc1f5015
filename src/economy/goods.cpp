/*
 * Turns the reward lists of the tables into goods and hands those to the player. Reading gives
 * plain Reward entries; rolling makes real items and equipment from them, so rolling one list
 * twice can give different pieces. The paying functions then claim the goods through DataManager
 * and differ in what they tell the player.
 */
#include "economy/goods.h"

#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/strings.h"
#include "heroes/equip_generation.h"
#include "items/inventory.h"

namespace {

// Only the part of the amount before "/" counts, so "CatFood_0*2/5" promises 2. The mark between
// id and amount is the caller's, as the tables don't all use the same one.
Reward ReadItemReward(const Row& row, std::string_view entry, char count_mark) {
    const auto [id, amount] = CutAt(entry, count_mark);
    return {Reward::Kind::Item, id, row.ToDouble(CutAt(amount, '/').before)};
}

}  // namespace

std::vector<Reward> ReadRewards(const Row& row, Column column) {
    std::vector<Reward> rewards;
    for (const std::string& entry : row.List(column)) {
        const auto [kind, payload] = CutAt(entry, ':');
        if (kind == "Item") rewards.push_back(ReadItemReward(row, payload, '*'));
        // Equipment is always a single piece: an amount after "*" is cut off and ignored.
        if (kind == "Equip") rewards.push_back({Reward::Kind::Equip, CutAt(payload, '*').before, 1});
        if (kind == "Energy") rewards.push_back({Reward::Kind::Energy, "", row.ToDouble(payload)});
    }
    return rewards;
}

std::vector<Reward> ReadItemRewards(const Row& row, Column column, char count_mark) {
    std::vector<Reward> rewards;
    for (const std::string& entry : SplitNonEmpty(row.Text(column), ";")) {
        rewards.push_back(ReadItemReward(row, entry, count_mark));
    }
    return rewards;
}

Goods RollGoods(const std::vector<Reward>& rewards) {
    Goods goods;
    for (const Reward& reward : rewards) {
        if (reward.kind == Reward::Kind::Item) goods.items.push_back(MakeItem(reward.id, reward.count));
        if (reward.kind == Reward::Kind::Equip) RollEquipInto(goods.equips, reward.id);
    }
    return goods;
}

void RollEquipInto(std::vector<Ref<Equipment>>& equips, const std::string& id) {
    // An unknown id gives null here. It must not enter the list, whose users expect real pieces.
    if (const Ref<Equipment> piece = EquipManager::GetAEquip(id)) {
        equips.push_back(piece);
    } else {
        Log::Error("A reward names the unknown equipment \"{}\"", id);
    }
}

Goods PayRewards(const std::vector<Reward>& rewards) {
    for (const Reward& reward : rewards) {
        // Goods has no place for energy, so it is paid here, before RollGoods drops it. Adding to
        // the field directly is what lets it pass the cap.
        if (reward.kind == Reward::Kind::Energy) DataManager::data().energy += ToInt(reward.count);
    }
    Goods goods = RollGoods(rewards);
    // A false result means that the bag could not take everything.
    if (!DataManager::ClaimListOfThings(goods.items, goods.equips)) {
        ViewManager::PopUpInfo(Language::Get("bag_full"), Language::Get("send_express"));
    }
    return goods;
}

void ClaimOrDeliver(const Goods& goods) {
    if (DataManager::ClaimListOfThings(goods.items, goods.equips)) return;
    ViewManager::PopUpInfo(Language::Get("delivery"), Language::Get("bag_full") + ", " + Language::Get("send_express"));
}

void ClaimAndShow(const Goods& goods) {
    // The result is left unused on purpose: the claim panel lists all the goods, wherever they
    // ended up.
    DataManager::ClaimListOfThings(goods.items, goods.equips);
    // Coins and gems join the bag like any item, which leaves the purse on show behind.
    ViewManager::UpdateAllTagUI();
    ViewManager::Show_claim_item(goods.items, goods.equips);
}
