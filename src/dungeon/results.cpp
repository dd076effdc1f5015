/*
 * Takes a run from its end to the home inventories by way of the stage in its ending. `EndRun`
 * closes the run, `ShowResultPanel` gathers the loot into the ending's lists, and the confirming
 * functions hand those lists to the inventories through `Claim`. The entry points that gather or
 * claim test the stage first, so a repeated tap or a late callback finds it moved on and does
 * nothing. The run's coins stay in `D_coins` after gathering, where the video offer reads them
 * again.
 */
#include "dungeon/results.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/progression.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dreams.h"
#include "dungeon/entering.h"
#include "dungeon/movement.h"
#include "dungeon/ports.h"
#include "economy/ads.h"
#include "economy/drops.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "items/inventory.h"
#include "missions/game_events.h"

namespace GameManager {
namespace {

using Stage = RunEnding::Stage;

constexpr int kKeepAllPrice = 20;
/// A win multiplies the coins once more for every so much sanity left, up to a limit.
constexpr int kSanityPerBonusStep = 5;
constexpr int kMaxBonusFactor = 1000;
/// Special and dungeon items with higher numbers exist only inside a run.
constexpr int kLastLastingSpecialItem = 87;
constexpr int kLastLastingDungeonItem = 13;

struct Loot {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    /// False when some of it had to go by mail.
    bool fitted = true;
};

DungeonManager::Data& run() { return DungeonManager::data(); }

RunEnding& ending() { return run().D_ending; }

bool AwaitsClaim() { return ending().stage == Stage::Gathered; }

/// The item's number within `kind`, such as "Item_SP"; −1 for an item of another kind.
int NumberIn(std::string_view kind, const Item& item) {
    // "Item_SP_87" splits into three parts and gives 87. An id of the right kind without a
    // readable number gives −1 as well.
    const std::vector<std::string> parts = Split(item.id, "_");
    return Contains(item.id, kind) && parts.size() > 2 ? ParseInt(parts[2]).value_or(-1) : -1;
}

// Items of other kinds have the number −1, which is below both limits, so they are kept.
bool ExistsOnlyInRun(const Ref<Item>& item) {
    return NumberIn("Item_SP", *item) > kLastLastingSpecialItem || NumberIn("Item_DU", *item) > kLastLastingDungeonItem;
}

// Only special items in these three ranges are left single. An item of another kind has the number
// −1, falls in none of them and is doubled.
bool CanBeDoubled(const Item& item) {
    const int number = NumberIn("Item_SP", item);
    return !(number >= 2 && number <= 14) && !(number >= 18 && number <= 58) && !(number >= 68 && number <= 126);
}

// A win counts the current floor too, since `BookWin` raises `lvlPassed` only later. With 3 floors
// passed, area 2 and difficulty 1, a win earns 4 * (4 + 12 + 10) = 104, a loss 78.
double SoulExpEarned(bool won) {
    const int floors = data().lvlPassed + (won ? 1 : 0);
    return floors * (2 * data().areaNo + 12 * data().curHard + 10);
}

/// Reduces `D_equips` to what the run has found, worn or not. From here on those are pieces like any other.
void KeepOnlyFoundEquipment() {
    std::vector<Ref<Equipment>>& found = run().D_equips;
    found.insert(found.end(), run().D_equipOnBody.begin(), run().D_equipOnBody.end());
    // Worn slots may be null, so those go first in the test. Clearing the marks below changes the
    // shared pieces themselves, including those that the hero wears.
    std::erase_if(found, [](const Ref<Equipment>& piece) { return !piece || !piece->MadeInDun; });
    for (const Ref<Equipment>& piece : found) piece->MadeInDun = piece->Pin = false;
}

/// What is left of a supply goes back to its slot; only a surplus is loot.
void GiveBackSupplies() {
    std::vector<Ref<Item>>& items = ending().bringBackItems;
    // With 5 in the slot and 3 left, the slot keeps 3 and the stack leaves the loot. With 2 in the
    // slot and 6 left, the slot keeps 2 and 4 go home as loot. An item used up in the run empties
    // its slot.
    for (Ref<Item>& supply : data().supplyItemList) {
        if (!supply) continue;
        const Ref<Item> left = FindIn(items, [&supply](const Item& item) { return item.id == supply->id; });
        if (!left) {
            supply = nullptr;
        } else if (supply->num >= left->num) {
            supply->num = left->num;
            std::erase(items, left);
        } else {
            left->num -= supply->num;
        }
    }
}

void GatherBagItems() {
    // Must come before the stacks are listed, or items that exist only in a run would reach the
    // home bag.
    std::erase_if(run().D_items, ExistsOnlyInRun);
    for (const Ref<Item>& item : run().D_items) {
        item->Pin = false;
        ending().bringBackItems.push_back(item);
    }
    GiveBackSupplies();
}

void BookWin() {
    ++data().lvlPassed;
    if (DungeonManager::IsOnLastFloor()) GameEvents::DreamFinished();
    RecordFinishedDunLvl(data().dreamlvl);
}

SanityBonus ApplySanityBonus() {
    SanityBonus bonus;
    bonus.sanity = ToInt(run().D_san);
    // 23 sanity gives 23 / 5 + 1 = 5, so 100 coins become 500. The lower limit keeps a deeply
    // negative sanity from turning the coins negative; the factor is then 0.
    bonus.factor = std::clamp(bonus.sanity / kSanityPerBonusStep + 1, 0, kMaxBonusFactor);
    bonus.coins_before = run().D_coins;
    // The product is written back to `D_coins`, so whatever reads the coins later gets the
    // multiplied amount.
    bonus.coins_after = run().D_coins *= bonus.factor;
    return bonus;
}

/// The hero comes home in what was worn at the end, and the whole bag comes along.
SanityBonus WinSummary() {
    BookWin();
    DataManager::CurHero().equipOnBody = run().D_equipOnBody;
    // Copied before the filter below, so that pieces from home that were taken off in the run come
    // back too. The worn pieces are left out, because the line above has already put them on the
    // home hero.
    ending().bringBackEquips = run().D_equips;
    KeepOnlyFoundEquipment();
    GatherBagItems();

    const SanityBonus bonus = ApplySanityBonus();
    std::vector<Ref<Item>>& items = ending().bringBackItems;
    // Coins lead the list if the run had any; otherwise a stack of zero goes to the end.
    items.insert(bonus.coins_before > 0 ? items.begin() : items.end(), MakeItem(kCoinId, bonus.coins_after));
    // `firstPass` is set only when the loot is claimed, so here it still tells whether the dream
    // was cleared before this run.
    if (DungeonManager::IsOnLastFloor() && !DataManager::GetDream(data().dreamID).firstPass) {
        ending().firstClearItems =
            RewardManager::GetFirstPassReward(DungeonManager::GetRewardID(data().dreamID))->items;
    }
    return bonus;
}

/// The hero's gear at home is as it was, so only found equipment comes along.
void LoseSummary() {
    // Here the filter comes before the copy, the reverse of a win: found pieces that were worn
    // must be in the list, and the hero's own gear must not, as it never left home.
    KeepOnlyFoundEquipment();
    ending().bringBackEquips = run().D_equips;
    GatherBagItems();
    if (run().D_coins > 0) AddCoinsToResult(run().D_coins);
}

/// Answers with the bonus of a win.
std::optional<SanityBonus> GatherLoot() {
    ending().stage = Stage::Gathered;
    SaveGame();
    if (ending().won) return WinSummary();
    LoseSummary();
    return std::nullopt;
}

void ReportCoins(double coins) { DataManager::ReportCoinsGetForDungeon(coins, data().dreamID); }

void MarkFirstPass() { DataManager::GetDream(data().dreamID).firstPass = true; }

/// Moves the loot home. The inventories and the cleared ending go into one save.
Loot Claim() {
    // Resetting the ending along with taking its lists puts the stage back to `None`, so a second
    // claim finds nothing to hand out.
    RunEnding claimed = std::exchange(ending(), {});
    Loot loot = {std::move(claimed.bringBackItems), std::move(claimed.bringBackEquips)};
    loot.items.insert(loot.items.end(), claimed.firstClearItems.begin(), claimed.firstClearItems.end());
    loot.fitted = DataManager::ClaimListOfThings(loot.items, loot.equips);
    SaveGame();
    return loot;
}

void GoHome() { Port<ScreenSwitch>().HomePage(); }

// Runs as the claim panel's action when the loot holds cat food. It shows the panel again with
// `GoHome` as the action, so the question is not asked twice.
void OfferToFeedCat(const Loot& loot) {
    ViewManager::PopUpYesOrNo(Language::Get("info_77"), [] {
        Port<RunHomeView>().FeedCatOnReturn();
        ViewManager::HideClaimPanel();
        GoHome();
    });
    // After a "no" the claim panel is still there to lead home.
    ViewManager::Show_claim_item(loot.items, loot.equips, GoHome);
}

void ClaimAndShowLoot() {
    const Loot loot = Claim();
    if (loot.items.empty() && loot.equips.empty()) return GoHome();
    if (!loot.fitted) ViewManager::PopUpInfo(Language::Get("bag_full"), Language::Get("send_express"));

    const bool has_cat_food =
        FindIn(loot.items, [](const Item& item) { return Contains(item.id, "CatFood_"); }) != nullptr;
    // Holds its own copy of the loot, since the action runs after this function has returned.
    const Action offer_to_feed = [loot] { OfferToFeedCat(loot); };
    ViewManager::Show_claim_item(loot.items, loot.equips, has_cat_food ? offer_to_feed : Action(GoHome));
}

void ConfirmWithCoinsAgain() {
    // Tested again here because the video takes time, and the loot may have been claimed
    // meanwhile.
    if (!AwaitsClaim()) return;
    const double coins = run().D_coins;
    // The coins must join the list before `ConfirmResult`, which empties it. After a win they are
    // already multiplied by the sanity bonus.
    if (coins > 0) AddCoinsToResult(coins);
    ConfirmResult();
    ReportCoins(coins * 2);
}

}  // namespace

void EndRun(bool won) {
    // Reads and clears the flag in one step, so a second call for the same run returns here and
    // pays no experience.
    if (std::exchange(DataManager::data().inDungeon, 0) == 0) return;
    canMove() = false;
    ending() = {};
    ending().stage = Stage::Closed;
    ending().won = won;
    SaveGame();

    const double earned = SoulExpEarned(won);
    // A run lost on its first floor has 0 floors to count and earns nothing, so it skips the
    // experience page.
    if (earned < 1) return ShowResultPanel();
    const double before = DataManager::CurHero().EXP;
    DataManager::Add_soul_exp(earned);
    Port<RunPanelsView>().Show_hero_exp_progress({before, DataManager::CurHero().EXP});
}

void ShowResultPanel() {
    // `GatherLoot` moves the stage on, so opening the panel again cannot book the win or multiply
    // the coins twice.
    if (ending().stage != Stage::Closed) return;
    const std::optional<SanityBonus> bonus = GatherLoot();
    ReportCoins(run().D_coins);
    canMove() = false;
    if (bonus) {
        Port<RunPanelsView>().ShowEnergyBonus(*bonus);
    } else {
        Port<RunPanelsView>().OpenLosePage();
    }
}

const RunEnding& RunResult() { return ending(); }

void ConfirmWinItem() {
    if (!AwaitsClaim()) return;
    // Marked before the claim, so that the save inside `Claim` holds the mark together with the
    // loot.
    MarkFirstPass();
    ClaimAndShowLoot();
}

void ConfirmLoseItem() {
    if (AwaitsClaim()) ClaimAndShowLoot();
}

// After a claim `won` is false again, so a repeated call takes the losing branch, which then finds
// nothing waiting.
void ConfirmResult() { ending().won ? ConfirmWinItem() : ConfirmLoseItem(); }

void ConfirmResultDoubled() {
    // The stage is tested before the gems are spent, so loot already claimed costs nothing.
    if (!AwaitsClaim() || !DataManager::SpendGem(kDoubleLootPrice)) return;
    GetDoubleItems();
    ConfirmResult();
}

void ConfirmResultWithVideo() {
    if (AwaitsClaim()) ShowRewardAd(ConfirmWithCoinsAgain, ConfirmResult);
}

void AddCoinsToResult(double coins) { ending().bringBackItems.push_back(MakeItem(kCoinId, coins)); }

void GetDoubleItems() {
    // The loop appends to the list it doubles, so it has to walk a copy; growing the list would
    // invalidate its iterators.
    const std::vector<Ref<Equipment>> originals = ending().bringBackEquips;
    for (const Ref<Equipment>& piece : originals) ending().bringBackEquips.push_back(piece->Copy());
    for (const auto* items : {&ending().bringBackItems, &ending().firstClearItems}) {
        for (const Ref<Item>& item : *items) {
            if (CanBeDoubled(*item)) item->num *= 2;
        }
    }
}

void KeepAllItems() {
    if (!AwaitsClaim() || ending().won) return;
    if (!DataManager::SpendGem(kKeepAllPrice)) return ViewManager::PopUpMessage(Language::Get("no_gem"));
    // The loot is home before the message opens, so it does not depend on the player closing it.
    const bool fitted = Claim().fitted;
    ViewManager::PopUpInfo(Language::Get(fitted ? "info" : "bag_full"),
                           Language::Get(fitted ? "bring_back_all" : "send_express"), GoHome);
}

void ClaimInterruptedRun() {
    // A run that never reached its result page is gathered first and then goes on to the claim
    // below. The sanity bonus is applied to its coins all the same; only its display is skipped.
    if (ending().stage == Stage::Closed) {
        GatherLoot();
        ReportCoins(run().D_coins);
    }
    if (!AwaitsClaim()) return;
    if (ending().won) MarkFirstPass();
    Claim();
}

}  // namespace GameManager
