/*
 * Carries out the use of an item at home, in a dungeon run or as a turn in battle. The two run
 * functions look up the item's rule, build an ItemUse and let Refuses check it; a refusal shows
 * its reason and uses nothing up. Otherwise they run the effect and take one piece from the run
 * bag, and the dungeon one also saves and refreshes the page. At home the count is checked, the
 * pieces are removed and the cat is fed.
 */
#include "items/item_use.h"

#include <algorithm>

#include "battle/battle_view.h"
#include "battle/hero_turn.h"
#include "battle/scheduler.h"
#include "companions/orvulan.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon/run_hero.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "items/inventory.h"
#include "items/item_effects.h"
#include "missions/game_events.h"

namespace ItemManager {
namespace {

struct CatFood {
    std::string_view id;
    double exp;
};

constexpr CatFood kCatFoods[] = {
    {"CatFood_0", 10}, {"CatFood_1", 50}, {"CatFood_2", 100}, {"CatFood_3", 800}, {"CatFood_4", 1000},
};

void FeedCat(const Item& meal) {
    const auto* food = std::ranges::find(kCatFoods, meal.id, &CatFood::id);
    if (food == std::end(kCatFoods)) return;
    // Three of CatFood_1 give 3 * 50 = 150.
    const double exp = meal.num * food->exp;
    OrvulanManager::AddExp(exp);
    ViewManager::PopUpMessage(Language::Get("cat_exp") + " +" + NumberText(exp));
}

// The key of the text that says why not; empty when the item can be used.
std::string_view Refusal(const ItemUse& use, ItemEffect effect) {
    if (GameManager::battle().fighting && !GameManager::battle().playerTurn) return "item_wait_turn";
    // A null effect has to stop here, because both callers call the pointer without another test.
    if (!effect) return "info_20";
    if (IsReviveItem(use.id) && use.taker->HP > 0) return "info_19";
    if (!DungeonManager::IfHaveItem(use.id)) return "item_not_enough";
    return {};
}

bool Refuses(const ItemUse& use, ItemEffect effect) {
    const std::string_view reason = Refusal(use, effect);
    if (!reason.empty()) ViewManager::PopUpMessage(Language::Get(reason));
    return !reason.empty();
}

void TakeFromRunBag(const std::string& id) {
    // One piece goes, whatever count the item passed in had.
    DungeonManager::RemoveItem(ItemOf(id, 1));
    Port<BattleView>().ClearTargetButton();
    Port<DungeonPageView>().SetupQuickUseItem(false);
}

}  // namespace

void UseItemAtHome(const Item& item) {
    if (!DataManager::CheckIfItemEnough(item)) return ViewManager::PopUpMessage(Language::Get("item_not_enough"));
    const Item used = item;  // `item` may be the very stack that is about to go
    DataManager::RemoveItem(used);
    FeedCat(used);
    GameEvents::ItemUsedAtHome(used.id);
    GameManager::SaveGame();
}

bool UseItemInDungeon(const Item& item, const Ref<HeroInDungeon>& taker) {
    const Fighter hero = DungeonManager::data().hero;
    const ItemRule rule = FindItemRule(item.id);
    // Holds its own copy of the id, which stays valid if `item` is a stack that the removal drops.
    // With no taker the hero is the target.
    const ItemUse use = {item.id, rule.value, hero, taker ? taker : hero};
    if (Refuses(use, rule.on_map)) return false;

    rule.on_map(use);
    TakeFromRunBag(use.id);
    GameEvents::ItemUsedInDungeon(use.id);
    // Comes after the effect, which may have changed the run's attributes, and before the save.
    DungeonManager::UpdateHeroStatus();
    GameManager::SaveGame();
    Port<DungeonPageView>().RefreshDungeonRoom();
    if (GameManager::battle().fighting) {
        GameManager::battle().doll_skill = false;
        Port<BattleView>().ResetQuickUseBar();
    }
    return true;
}

bool UseItemInBattle(const Item& item, const Ref<HeroInDungeon>& giver, const Ref<HeroInDungeon>& taker) {
    const ItemRule rule = FindItemRule(item.id);
    const ItemUse use = {item.id, rule.value, giver, taker ? taker : giver};
    // Outside a fight the effect is passed as null, so the use is refused.
    if (Refuses(use, GameManager::battle().fighting ? rule.in_battle : nullptr)) return false;

    GameManager::CloseHeroChoice();
    // Nothing is refused from here on, so the piece is taken before the effect runs and is spent
    // even on an escape.
    TakeFromRunBag(use.id);
    rule.in_battle(use);
    // Runs the action that the effect has queued, if any. After an escape it does nothing.
    GameManager::StartOneRoundBattle();
    return true;
}

}  // namespace ItemManager
