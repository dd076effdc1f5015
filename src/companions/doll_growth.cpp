/*
 * Summons dolls and raises their level, star and skill, paid for with clips, gems and coins. Clips
 * are ordinary inventory items whose id is built from the doll's id. Each purchase runs through
 * its refusals first, then pays, changes the doll and saves, and that order must hold for a
 * refusal to cost nothing.
 */
#include "companions/doll_growth.h"

#include "companions/doll_order.h"
#include "companions/dolls.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "core/refusal.h"
#include "engine/base/strings.h"
#include "items/inventory.h"

namespace DollManager {
namespace {

constexpr double kTopLevel = 99999;

Doll Asleep(const std::string& doll_id) {
    Doll doll(doll_id);
    doll.star = 0;
    return doll;
}

// Takes the whole count or nothing. A count of 0 succeeds without touching the inventory, as
// BuyLevel needs on levels that take no clips.
bool SpendClips(const std::string& doll_id, double count) {
    if (HeldClips(doll_id) < count) return false;
    if (count > 0) DataManager::RemoveItem(ItemOf(ClipOf(doll_id), count));
    return true;
}

}  // namespace

std::string ClipOf(const std::string& doll_id) { return "Clip_" + doll_id; }

double HeldClips(const std::string& doll_id) {
    const Ref<Item> stack = DataManager::GetItem(ClipOf(doll_id));
    return stack ? stack->num : 0;
}

std::vector<Doll> SleepingDolls() {
    std::vector<Ref<Item>> clips;
    for (const Ref<Item>& item : DataManager::data().SpItemInventory)
        if (Contains(item->id, "Clip_Doll") && !DataManager::If_have_doll(DollOfClip(*item))) clips.push_back(item);
    DataManager::SortDolls(clips);

    std::vector<Doll> dolls;
    for (const Ref<Item>& clip : clips) dolls.push_back(Asleep(DollOfClip(*clip)));
    return dolls;
}

int SummonCost(const std::string& doll_id) { return Get_starup_cost(Asleep(doll_id)); }

bool Summon(const std::string& doll_id) {
    if (DataManager::If_have_doll(doll_id)) return false;
    if (!SpendClips(doll_id, SummonCost(doll_id))) return Refuse("info_192");
    // A new doll joins the bench, never the team, and the bench is sorted again before the save.
    DataManager::data().dolls.push_back(GetDoll(doll_id));
    DataManager::SortDolls();
    DataManager::SaveData();
    return true;
}

// From level 10 the price is 2 clips and no gems; from level 11 it is no clips and 21 gems. Coins
// are asked either way.
LevelCost CostOfNextLevel(const Doll& doll) {
    const double clips = Doll_LvlupRelicCost(doll.lvl);
    return {.coins = DataManager::GetCostForLvlUpDoll(doll.lvl),
            .gems = clips > 0 ? 0 : LvlupStoneCost(doll.lvl),
            .clips = clips};
}

bool BuyLevel(Doll& doll) {
    const LevelCost cost = CostOfNextLevel(doll);
    if (doll.lvl >= kTopLevel) return Refuse("info_205");
    // All three holdings are checked before any is spent, since a later shortage could not give
    // back what was already taken.
    if (HeldClips(doll.ID) < cost.clips) return Refuse("item_not_enough_0");
    if (DataManager::GetGemNum() < cost.gems) return Refuse("info_204");
    if (DataManager::GetCoinNum() < cost.coins) return Refuse("no_coin");
    SpendClips(doll.ID, cost.clips);
    DataManager::SpendCoin(cost.coins);
    DataManager::SpendGem(cost.gems);
    ++doll.lvl;
    DataManager::SaveData();
    return true;
}

bool BuyStar(Doll& doll) {
    if (doll.star >= kTopDollStar) return Refuse("info_202");
    if (!SpendClips(doll.ID, Get_starup_cost(doll))) return Refuse("护卫遗物不足");
    ++doll.star;
    DataManager::SaveData();
    return true;
}

bool BuySkillLevel(Doll& doll) {
    // The star is the ceiling. A skill held back by it gets one message, a skill already at the
    // top level another.
    if (doll.skill_lvl >= doll.star) return Refuse(doll.skill_lvl < kTopSkillLevel ? "info_195" : "info_142");
    const double gems = SkillLvlupStoneCost(doll);
    if (DataManager::GetGemNum() < gems) return Refuse("info_194");
    // SpendCoin can still fail, so it runs before the gems are taken; the gems were checked just
    // above.
    if (!DataManager::SpendCoin(Get_skill_lvl_cost(doll.skill_lvl))) return Refuse("no_coin");
    DataManager::SpendGem(gems);
    ++doll.skill_lvl;
    DataManager::SaveData();
    return true;
}

Ref<Doll> PreviewOf(const Doll& doll, double level, int star) {
    const Ref<Doll> preview = GetDoll(doll.ID);
    preview->lvl = level;
    preview->star = star;
    return preview;
}

}  // namespace DollManager
