/*
 * Works out what the idle chest has gathered and pays it. Nothing is counted while time passes:
 * the record holds only the moment at which the charge began, and amounts are the hours since then
 * times a rate, up to a capacity. Rates grow with the player's progress, and a claim pays the
 * goods and starts the charge again. The record is changed in memory, so callers must call
 * SaveData to keep it.
 */
#include "economy/idle_chest.h"

#include <algorithm>

#include "core/android_or_ios.h"
#include "core/game_data.h"
#include "core/player_data.h"
#include "core/records/dictionary.h"
#include "core/red_dots.h"
#include "core/refusal.h"
#include "core/save/archive_manager.h"
#include "economy/goods.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace OfflineManager {
namespace {

constexpr char kModeKey[] = "IsOffline";
constexpr char kChargeKey[] = "ChargeTime";

constexpr ChestNumbers kBaseRates{1, 50, 20, 20};
/// Areas before this one add nothing.
constexpr int kFirstPayingArea = 2;
// The numbers follow the order of kChestItems, as do all ChestNumbers.
constexpr ChestNumbers kRatePerUnclearedDream{0, 5, 2, 2};
constexpr ChestNumbers kRatePerLaterArea{1, 0, 0, 0};

enum class Col { Items, Rates, Capacities };

struct IdleState {
    Dictionary<std::string> record;
    Catalogue<std::vector<IdleYield>> table;
};

Dictionary<std::string>& RecordDict() { return AppState<IdleState>().record; }

std::vector<IdleYield> ReadYields(const Row& row) {
    const std::vector<std::string> items = row.List(Col::Items);
    const std::vector<std::string> rates = row.List(Col::Rates);
    const std::vector<std::string> capacities = row.List(Col::Capacities);
    // The three lists are matched by position. If one is shorter, no pairing can be relied on, so
    // the whole row yields nothing.
    if (rates.size() != items.size() || capacities.size() != items.size()) {
        row.Report("every item needs a rate and a capacity");
        return {};
    }
    std::vector<IdleYield> yields;
    for (std::size_t i = 0; i < items.size(); ++i) {
        yields.push_back({items[i], row.ToInt(rates[i]), row.ToInt(capacities[i])});
    }
    return yields;
}

int UnclearedDreams(int last_area, int hard) {
    int uncleared = 0;
    for (int area = kFirstPayingArea; area <= last_area; ++area) {
        for (const std::string& id : DataManager::GetDreamIDsOfArea(area, hard)) {
            // Clearing a dream for the first time takes it out of this count, and so lowers the
            // rates.
            if (!DataManager::GetDream(id).firstPass) ++uncleared;
        }
    }
    return uncleared;
}

/// What one slot has gathered since the charge began.
int Gathered(int rate, int capacity) {
    // A record without a start begins its charge now, so the first question gives 0. Merely asking
    // can thus write to the record.
    if (RecordDict().ValueOr(kChargeKey).empty()) RestartCharge();
    const TimeSpan charged = Clock::Now() - AndroidOrIOS::TranslateTimeStamp(RecordDict()[kChargeKey]);
    // A rate of 20 over 1.5 hours gives 30, or 25 if that is the capacity. The lower bound covers
    // a clock set back behind the stamp, which makes the hours negative.
    return std::max(std::min(ToInt(charged.TotalHours() * rate), capacity), 0);
}

}  // namespace

void Init() {
    AppState<IdleState>().table = {"CSV/Offline", ReadYields};
    ArchiveManager::Load(SaveFile::Offline, RecordDict());
}

void SaveData() { ArchiveManager::Save(SaveFile::Offline); }

const Catalogue<std::vector<IdleYield>>& dataDict() { return AppState<IdleState>().table; }

std::vector<int> GetNum(const std::string& id) {
    std::vector<int> amounts;
    for (const IdleYield& yield : dataDict()[id]) amounts.push_back(Gathered(yield.rate, yield.capacity));
    return amounts;
}

// Off is the answer both when the key is missing and when its text can't be read.
bool IsOffline() { return ArchiveManager::ReadSaveStr<bool>(RecordDict().ValueOr(kModeKey, "False")).value_or(false); }

void SetOffline(bool on) { RecordDict()[kModeKey] = ArchiveManager::GetSaveStr(on); }

void RestartCharge() { RecordDict()[kChargeKey] = AndroidOrIOS::GetTimeStamp(); }

ChestNumbers Rates() {
    ChestNumbers rates = kBaseRates;
    ViewHome::AddSpeed(rates);
    return rates;
}

bool Claim(const ChestNumbers& amounts) {
    Goods goods;
    for (std::size_t i = 0; i < amounts.size(); ++i) {
        if (amounts[i] > 0) goods.items.push_back(MakeItem(kChestItems[i], amounts[i]));
    }
    // Refusing comes before the restart below, so that an early claim doesn't lose the time
    // already charged.
    if (goods.items.empty()) return Refuse("info_273");
    ClaimAndShow(goods);
    RedDotManager::UpdateRedDot("Offline_reward", false);
    // The claimed amounts are the caller's, worked out from the old start; moving it now keeps the
    // same hours from paying twice.
    RestartCharge();
    return true;
}

}  // namespace OfflineManager

namespace ViewHome {

using namespace OfflineManager;

void AddSpeed(ChestNumbers& speed) {
    const int hard = GameManager::data().curHard;
    const int areas = DataManager::OpenAreas(hard);
    const int uncleared = UnclearedDreams(areas, hard);
    const int later_areas = std::max(areas - kFirstPayingArea, 0);
    for (std::size_t i = 0; i < speed.size(); ++i) {
        // With 4 open areas and 6 uncleared dreams, the base of 1, 50, 20, 20 gains 0, 30, 12, 12
        // for the dreams and 2 in the first slot for the later areas, which makes 3, 80, 32, 32.
        speed[i] += kRatePerUnclearedDream[i] * uncleared + kRatePerLaterArea[i] * later_areas;
    }
}

ChestNumbers GetNum(const ChestNumbers& speed, const ChestNumbers& capacity) {
    ChestNumbers amounts{};
    // Speed and capacity are paired slot by slot, and each slot is capped on its own.
    std::ranges::transform(speed, capacity, amounts.begin(), Gathered);
    return amounts;
}

// Equality is enough because Gathered never exceeds the capacity. One slot still filling makes
// this false.
bool OfflineIfFull() { return GetNum(Rates(), kChestCapacity) == kChestCapacity; }

}  // namespace ViewHome
