/*
 * Rolls what a room gives and moves it into the run bag. GetTreature collects coins, a possible
 * mission item, table drops and a luck bonus in one package, then either bags it or returns it for
 * display. Loot laid out with OfferLoot waits in a single slot of the screen state until
 * CollectLoot empties it. Both paths end in PutIntoBag, which adds to existing stacks first and
 * trades the rest for coins when slots run short.
 */
#include "dungeon/loot.h"

#include <cmath>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dream_items.h"
#include "dungeon/dreams.h"
#include "dungeon/odds.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "economy/drops.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "heroes/hero_stats.h"
#include "items/inventory.h"
#include "missions/game_events.h"
#include "missions/mission_catalogue.h"

namespace GameManager {
namespace {

// A room's coins grow with the dream's number and with the floor, give or take some luck.
constexpr int kCoinsPerFloor = 20;
constexpr float kFewestCoins = 0.3f;
constexpr float kMostCoins = 1.2f;
constexpr Odds kLuckBonusOdds = {19, 99};
constexpr int kCoinsForNoSlot = 200;

struct LootOnOffer {
    Ref<DeliveryPackage> popupItems;
};

Ref<DeliveryPackage>& OnOffer() { return ScreenState<LootOnOffer>().popupItems; }

double RollCoins() {
    // Dream index 3 on floor 4 gives a scale of 3 * 80 = 240, and so roughly 72 to 288 coins,
    // rounded down.
    const auto scale =
        static_cast<float>(DungeonManager::GetDungeonSimpleIndex(data().dreamID) * (data().dreamlvl * kCoinsPerFloor));
    return std::floor(Random::Float(kFewestCoins * scale, kMostCoins * scale));
}

// Boss items need the last floor, monster items any floor; elite rooms and chests give neither.
bool CanDropMissionItem(RoomType type, MissionGoal goal) {
    if (!data().inMissionDungeon) return false;
    if (type == RoomType::MonsterRoom) return goal == MissionGoal::Monster_Item;
    return type == RoomType::BossRoom && goal == MissionGoal::Boss_Item && DungeonManager::IsOnLastFloor();
}

void RollMissionItem(RoomType type, DeliveryPackage& loot) {
    const MissionRow& mission = MissionManager::Current();
    if (!CanDropMissionItem(type, mission.goal)) return;
    // The parameter is a percentage: 30 passes on rolls below 30. Text that is not a number counts
    // as 0 and never passes.
    if (Random::Float(0, 100) >= ParseDouble(mission.parameter).value_or(0)) return;
    loot.items.push_back(MakeItem(mission.demand.subject, 1));
    ViewManager::AchievePop(Language::Get("get_mission_item"));
}

void MergeCoins(std::vector<Ref<Item>>& items) {
    const Ref<Item> first = FindIn(items, [](const Item& item) { return item.id == kCoinId; });
    const auto is_further_coins = [&first](const Ref<Item>& item) { return item != first && item->id == kCoinId; };
    // Without coins `first` is null, but then nothing matches either, so it is not dereferenced. A
    // roll of 120 and a drop of 80 become one entry of 200.
    for (const Ref<Item>& item : items) {
        if (is_further_coins(item)) first->num += item->num;
    }
    std::erase_if(items, is_further_coins);
}

/// The bonus is an entry of its own, so that the player sees what luck has added.
void RollLuckBonus(double coins, DeliveryPackage& loot) {
    if (!kLuckBonusOdds.Roll()) return;
    const double bonus = DataManager::CalculateLuckAddCoinBasedOnCurrentGetCoinAndLUC_Dex(
        coins, DataManager::GetHeroAtt(AttrType::LUC, true), DataManager::GetHeroAtt(AttrType::DEX, true));
    if (bonus <= 0) return;
    ViewManager::PopUpMessage(Format(Language::Get("lucky_add_coins"), bonus));
    loot.items.push_back(MakeItem(kCoinId, bonus));
}

void PayForLackOfRoom(int pieces) {
    // A stack counts as one piece whatever its size, so one stack and two pieces of equipment pay
    // 600.
    const int coins = pieces * kCoinsForNoSlot;
    DungeonManager::data().D_coins += coins;
    const std::string body =
        Language::Get("normal_item_deco") + " " + Language::Get("get_coin") + ": " + NumberText(coins);
    ViewManager::PopUpInfo(Language::Get("bag_full"), body, [] {
        Port<RunPanelsView>().ClearLootIcons();
        Port<DungeonPageView>().RefreshDungeonRoom();
    });
}

/// What needs no new slot always goes in. The rest goes in whole or not at all, and the answer tells which.
bool PutIntoBag(const DeliveryPackage& loot) {
    // Copies are collected, so marking them as new below leaves the package itself unchanged for
    // the panel.
    std::vector<Ref<Item>> new_items;
    for (const Ref<Item>& item : loot.items) {
        if (DungeonManager::NeedsNewSlot(*item)) {
            new_items.push_back(item->Copy(item->num));
        } else {
            DungeonManager::AddItem(*item);
        }
    }
    const auto slots_needed = static_cast<int>(new_items.size() + loot.equips.size());
    if (slots_needed == 0) return true;
    // The slots are counted before any new entry is added, which makes a refusal cover all of
    // them: with 2 free and 3 needed, none goes in.
    if (DungeonManager::FreeBagSlots() < slots_needed) {
        PayForLackOfRoom(slots_needed);
        return false;
    }
    for (const Ref<Item>& item : new_items) {
        item->newdot = true;
        DungeonManager::AddItem(*item);
    }
    for (const Ref<Equipment>& piece : loot.equips) {
        Equipment& found = *DungeonManager::data().D_equips.emplace_back(piece->Copy());
        found.MadeInDun = true;
        found.newdot = true;
    }
    RedDotManager::UpdateRedDot("Bag", true);
    return true;
}

/// A cursed chest holds a dream item in place of the table's drops.
void DropItemInDungeon(RoomType type, DeliveryPackage& loot) {
    if (type != RoomType::EvilTreatureRoom) {
        RewardManager::DropItems(DungeonManager::GetRewardID(data().dreamID), type, loot.items, loot.equips);
    } else if (const Ref<DreamItem> item = DreamItemManager::GrantRandomDreamItem()) {
        Port<RunPanelsView>().DropDreamItem(item);
    }
}

}  // namespace

Ref<DeliveryPackage> GetTreature(RoomType type, bool into_bag) {
    const auto loot = New<DeliveryPackage>();
    const double coins = RollCoins();
    loot->items.push_back(MakeItem(kCoinId, coins));
    RollMissionItem(type, *loot);
    if (type == RoomType::TreatureRoom) GameEvents::ChestOpened();
    DropItemInDungeon(type, *loot);
    // Follows the table's drops, which may hold coins too, and precedes the bonus, which would
    // otherwise be folded in.
    MergeCoins(loot->items);
    RollLuckBonus(coins, *loot);
    if (into_bag) {
        PutIntoBag(*loot);
        if (type == RoomType::TreatureRoom || type == RoomType::MatBoxRoom) {
            Port<RunPanelsView>().DropItemPanel(type, loot);
        }
    }
    SaveGame();
    return loot;
}

void OfferLoot(Ref<DeliveryPackage> loot) { OnOffer() = std::move(loot); }

bool HasLootOnOffer() { return OnOffer() != nullptr; }

void DoubleLootOnOffer() {
    if (!HasLootOnOffer()) return;
    // Equipment stays as it is. Each call doubles again, so 3 becomes 6 and then 12.
    for (const Ref<Item>& item : OnOffer()->items) item->num *= 2;
}

void CollectLoot() {
    // Emptied before the bag is filled, so a second call cannot collect the same loot.
    const Ref<DeliveryPackage> loot = std::exchange(OnOffer(), nullptr);
    // After a refusal, the callback of the popup in PayForLackOfRoom clears the icons and redraws
    // the room instead.
    if (!loot || PutIntoBag(*loot)) {
        Port<RunPanelsView>().CollectItemAnimation();
        Port<DungeonPageView>().RefreshDungeonRoom();
    }
    SaveGame();
}

}  // namespace GameManager
