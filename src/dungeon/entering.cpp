/*
 * Takes a run from the choice of a dream down through its floors, and pays out sweeps. ChooseDream
 * sets the dream that the other steps read from the game data; EnterDungeon with init charges
 * energy and builds a new run before it opens the floor. Go_deeper_in_dream locks movement and
 * passes on either the market or GoToNextLevel, which records the finished floor and calls
 * EnterDungeon again without init. Finishing the last floor can open a new area. InstantClear
 * rolls rewards for the chosen dream without entering it.
 */
#include "dungeon/entering.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "companions/companion_gates.h"
#include "companions/doll_fighter.h"
#include "companions/orvulan.h"
#include "core/android_or_ios.h"
#include "core/energy.h"
#include "core/game_data.h"
#include "core/key_value_store.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "devtools/debug_flags.h"
#include "dungeon/blessings.h"
#include "dungeon/dream_economy.h"
#include "dungeon/dream_items.h"
#include "dungeon/dreams.h"
#include "dungeon/floor_generator.h"
#include "dungeon/movement.h"
#include "dungeon/odds.h"
#include "dungeon/ports.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon/run_hero.h"
#include "economy/drops.h"
#include "economy/welfare.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "heroes/hero_stats.h"
#include "items/inventory.h"
#include "items/item_catalogue.h"
#include "missions/game_events.h"

namespace GameManager {
namespace {

constexpr double kCheatSanity = 99999;
constexpr int kSanityPerFloor = 5;
constexpr Odds kMarketOdds = {20, 100};

/// Each difficulty opens its six areas in turn. An area is a pair of dreams, and the pairs begin at this dream.
constexpr int kAreas = 6;
constexpr int kFirstAreaDream = 24;
constexpr std::array kDifficultyNames = {"easy_mode", "normal_mode", "hard_mode", "hell_mode"};

// A sweep pays a share of the dream's best haul, within limits, give or take some luck.
constexpr float kSweepShare = 0.3f;
constexpr double kSweepMinCoins = 100;
constexpr double kSweepMaxCoins = 999999;
constexpr double kSweepWorstLuck = 0.7;
constexpr double kSweepBestLuck = 1.5;

// The price comes from the chosen dream and dreamlvl, not from the floor passed to EnterDungeon,
// so both have to be set before that call.
bool PayForEntry() {
    if (DataManager::SpendEnergy(DataManager::EnterDungeonEnergyCost())) return true;
    ViewManager::PopUpMessage(Language::Get("no_energy") + "!");
    return false;
}

void ResetRunCounters() {
    data().lvlPassed = 0;
    data().monsterKilled = 0;
    data().damageDeal = 0;
    data().numOfDunExchange = kSanityExchanges;
    data().RefreshFreeAdTime = 0;
}

/// The slots keep their items: the end of the run settles what is left of them.
void PackSupplies() {
    for (const Ref<Item>& supply : data().supplyItemList) {
        if (!supply) continue;
        // The mark is set before AddItem, so the item is already temporary when it goes into the
        // bag.
        if (ItemManager::Is_temp_item(*supply)) supply->temp = true;
        DungeonManager::AddItem(*supply);
    }
}

void NoteTalents(DungeonManager::Data& run, const HeroData& hero) {
    for (const char* talent : {"Talent_Gift", "Talent_Gift2"}) {
        const int* level = hero.talentLvlDict.Find(talent);
        // The higher of the two talent levels counts, not their sum: levels 2 and 3 note 3.
        if (level) run.D_TalentNote[kGiftNote] = std::max<double>(run.D_TalentNote[kGiftNote], *level);
    }
    if (DataManager::GetCurHeroSkill(SkillType::Skill_Boost)) run.D_TalentNote[kBoostNote] = 0;
}

void StartRun() {
    const HeroData& hero = DataManager::CurHero();
    DungeonManager::Data& run = DungeonManager::data();
    // Wiping the run has to come first, since the steps below fill it. Attributes, equipment and
    // supplies go in before UpdateHeroStatus, and SPE is read from run.hero after it.
    run = {};
    ResetRunCounters();
    for (const AttrType attribute : kAttrTypes) run.Attribute(attribute) = hero.Attribute(attribute);
    run.D_san = debug().debug_sancheat ? kCheatSanity : DataManager::GetStartedSan();
    run.D_equipOnBody = hero.equipOnBody;
    PackSupplies();
    DungeonManager::UpdateHeroStatus(true);
    run.UnitRoundTime = run.hero->SPE;
    DungeonManager::RefreshSkill();
    run.D_BlessToGive = BlessManager::GetUnlockBlessList(ToInt(OrvulanManager::data().Level));
    NoteTalents(run, hero);
    // transform checks no bounds: dollsOnBat needs at least as many places as dollsTeam has
    // entries.
    std::ranges::transform(DataManager::data().dollsTeam, run.dollsOnBat.begin(), DollManager::DollinDungeon);
    for (const char* dot : {"DreamItem", "Bag", "Bless"}) RedDotManager::UpdateRedDot(dot, false);
    GameEvents::RunStarted();
}

bool IsCleared(const std::string& dream_id) {
    // HasDream comes first because an unknown id reads as 0 floors, which would match a record of
    // 0.
    return DungeonManager::HasDream(dream_id) &&
           DataManager::GetDream(dream_id).lvlRecord == DungeonManager::GetMaxFloorOfDungeon(dream_id);
}

/// Whether the current area is the last one open at this difficulty, is cleared, and has another after it.
bool HasEarnedNextArea() {
    const std::vector<int>& open_areas = DataManager::data().unlockArea;
    const int area = data().areaNo;
    // unlockArea holds the number of open areas per difficulty, while areaNo counts from 0: with 3
    // open, area 2 is the newest. Clearing an earlier area again fails this test and opens
    // nothing.
    if (data().curHard >= std::ssize(open_areas) || open_areas[data().curHard] != area + 1) return false;
    // Every difficulty plays the same dreams of the map.
    return area + 1 < kAreas && std::ranges::all_of(DataManager::GetDreamIDsOfArea(area, 0), IsCleared);
}

void OpenNextArea() {
    std::vector<int>& open_areas = DataManager::data().unlockArea;
    const int hard = data().curHard;
    const int now_open = ++open_areas[hard];
    MakeUnlockMsg(hard, now_open - 1);
    // Opening the sixth area, not clearing it, opens the first area of the next difficulty, as
    // long as kDifficultyNames has one. There is one stored message, so the second call replaces
    // the first.
    if (now_open == kAreas && open_areas.size() < kDifficultyNames.size()) {
        open_areas.push_back(1);
        MakeUnlockMsg(hard + 1, 0);
    }
}

double RollSweepCoins() {
    const std::string best = DataManager::Zr_GetValue_InOtherKeyValueSavePairs("best_coin" + data().dreamID, "0");
    // The limits apply before the luck. A best of 10000 gives a base of 3000 and a payout of
    // roughly 2100 to 4500; a dream with no record starts from 100 and pays about 70 to 150.
    const double coins = std::clamp(ParseDouble(best).value_or(0) * kSweepShare, kSweepMinCoins, kSweepMaxCoins);
    return std::floor(coins * Random::Double(kSweepWorstLuck, kSweepBestLuck));
}

}  // namespace

void ChooseDream(const std::string& dream_id) {
    data().dreamID = dream_id;
    data().dreamlvl = 1;
    // Dungeon_24 and Dungeon_25 fall in area 0, and Dungeon_27 in (27 − 24) / 2 = 1. The clamp
    // puts lower numbers in area 0 and numbers past the last pair in area 5.
    data().areaNo = std::clamp((DungeonManager::DreamNumber(dream_id) - kFirstAreaDream) / 2, 0, kAreas - 1);
}

void EnterDungeon(int floor, bool init, bool offline) {
    floor = std::min(floor, DungeonManager::GetMaxFloorOfDungeon());
    if (init) {
        // A failed payment returns before StartRun, so the previous run data is still in place.
        if (!offline && !PayForEntry()) return;
        StartRun();
    }
    DungeonManager::InitLevel(data().dreamID);
    DataManager::data().inDungeon = 1;
    data().dreamlvl = floor;
    canMove() = true;
    WelfareManager::data().lastLeftTime = AndroidOrIOS::GetTimeStamp();
    Port<ScreenSwitch>().EnterDungeonPage(init);
    SaveGame();
}

void Unload_supply_item() {
    for (Ref<Item>& supply : data().supplyItemList) {
        if (supply) DataManager::AddItem(*supply);
        // Emptying the slot keeps a second call from handing out the same item again.
        supply = nullptr;
    }
}

void Go_deeper_in_dream() {
    // EnterDungeon sets this back to true once the next floor is ready.
    canMove() = false;
    const Action enter_market = [] { Port<RunPanelsView>().Enter_Dungeon_market(true); };
    Port<DungeonPageView>().EnterNextLevelAnim(kMarketOdds.Roll() ? enter_market : Action(GoToNextLevel));
}

void GoToNextLevel() {
    ++data().lvlPassed;
    // dreamlvl still names the finished floor here. EnterDungeon moves it on, so the last line
    // shows the new one.
    RecordFinishedDunLvl(data().dreamlvl);
    DungeonManager::data().D_san += kSanityPerFloor;
    DreamItemManager::AgeDreamItems();
    EnterDungeon(data().dreamlvl + 1, false);
    Port<DungeonPageView>().ShowNewDungeonLevelInfo(data().dreamlvl, kSanityPerFloor);
}

void RecordFinishedDunLvl(int floor) {
    Dream& dream = DataManager::GetDream(data().dreamID);
    // The record has to rise before HasEarnedNextArea compares it with the floor count. Finishing
    // a lower floor again does not reduce it.
    dream.lvlRecord = std::max(dream.lvlRecord, floor);
    if (floor == DungeonManager::GetMaxFloorOfDungeon() && HasEarnedNextArea()) OpenNextArea();
}

void MakeUnlockMsg(int hard, int area) {
    const bool named = hard >= 0 && hard < std::ssize(kDifficultyNames);
    const std::string prefix = named ? Format("[{0:S}] ", Language::Get(kDifficultyNames[hard])) : "";
    DataManager::data().AreaUnlockMsg =
        prefix + DataManager::GetNameOfArea(area) + " " + Language::Get("area") + " " + Language::Get("unlocked");
}

void InstantClear() {
    std::vector<Ref<Item>> items;
    std::vector<Ref<Equipment>> equips;
    RewardManager::DropItems(DungeonManager::GetRewardID(data().dreamID), DropSource::Sweep, items, equips);
    const double coins = RollSweepCoins();
    // The rolled coins replace the amount that the drop gave. Without a coin item among the drops,
    // the roll pays nothing.
    for (const Ref<Item>& item : items) {
        if (item->id == kCoinId) item->num = coins;
    }
    Port<RunHomeView>().ShowInstantClearResult(items, equips);
    if (!DataManager::ClaimListOfThings(items, equips)) {
        ViewManager::PopUpInfo(Language::Get("delivery"),
                               Language::Get("bag_full") + ", " + Language::Get("send_express"));
    }
    SaveGame();
}

}  // namespace GameManager
