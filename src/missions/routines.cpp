/*
 * Counts reported events toward the routines of a table and pays those that are complete.
 * ReceiveEvent finds the matching rows, RecordEvent adds to their counts and lights the group's
 * red dot, and GetRoutineReward pays, rewrites the count and puts the dot out once nothing in the
 * group waits. The table and the tally share one AppState record. The table must be loaded first,
 * since group and required number are read from it.
 */
#include "missions/routines.h"

#include <algorithm>

#include "core/energy.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "core/save/archive_manager.h"
#include "core/stored_time.h"
#include "economy/shop_stock.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace {

enum class Col { Group = 1, Event, Location, Target, Required, Reward };

struct Routines {
    Catalogue<RoutineRow> table;
    Tally counts;
};

RoutineRow ReadRoutine(const Row& row) {
    return {
        .group = row.Int(Col::Group),
        .event = row.Text(Col::Event),
        .location = row.Text(Col::Location),
        .target = row.Text(Col::Target),
        .required = row.Int(Col::Required),
        .rewards = ReadRewards(row, Col::Reward),
    };
}

// The match is one-sided: a row that wants kAny takes every report, but a report of kAny satisfies
// only a row that wants kAny.
bool Accepts(const std::string& wanted, const std::string& reported) { return wanted == kAny || wanted == reported; }

void SetRedDot(int group, bool lit) { RedDotManager::UpdateRedDot("routine_" + NumberText(group), lit); }

// Zeroing also clears kClaimed, which opens the paid dailies again. A daily that was complete but
// not claimed loses its reward, so the red dot goes out too.
void StartNewDay() {
    for (auto& [id, count] : RoutineManager::RecordDict()) {
        if (RoutineManager::GetRoutineGroup(id) == kDailyRoutines) count = 0;
    }
    SetRedDot(kDailyRoutines, false);
    DataManager::Zr_SaveInt_InOtherKeyValueSavePairs(PrefKey::DoubleBless, 0);
    ShopManager::StartNewDay();
}

// A count of 5 with factor 3 pays 15. A reward of any other kind pays nothing.
void Pay(const Reward& reward, int factor) {
    const double count = reward.count * factor;
    if (reward.kind == Reward::Kind::Item) ClaimAndShow(Goods::Of(MakeItem(reward.id, count)));
    if (reward.kind == Reward::Kind::Energy) {
        DataManager::AddEnergy(ToInt(count), true);
        ViewManager::PopUpMessage(Language::Get("get") + Language::Get("energy") + "X" + NumberText(count));
    }
}

}  // namespace

namespace RoutineManager {

void Init() {
    AppState<Routines>().table = {"CSV/Routine", ReadRoutine};
    ArchiveManager::Load(SaveFile::Routines, RecordDict());

    const DateTime today = Clock::Now().Date();
    // Only dates are compared, so a second start on the same day keeps the counts. Both loads come
    // first because the reset walks the counts and asks the table for their groups.
    if (today > DataManager::StoredTime(PrefKey::OpenGameTime, today)) StartNewDay();
    DataManager::StoreTime(PrefKey::OpenGameTime, today);
}

void SaveData() { ArchiveManager::Save(SaveFile::Routines); }

const Catalogue<RoutineRow>& dataDict() { return AppState<Routines>().table; }

Tally& RecordDict() { return AppState<Routines>().counts; }

std::string GetName(const std::string& id) { return dataDict().Contains(id) ? Language::GetWord(id + "_0") : id; }

std::string GetDes(const std::string& id) { return dataDict().Contains(id) ? Language::GetWord(id + "_1") : "null"; }

int GetRoutineGroup(const std::string& id) { return dataDict()[id].group; }

int GetRequiredNum(const std::string& id) { return dataDict()[id].required; }

void ReceiveEvent(const std::string& event, const std::string& location, const std::string& target, int amount) {
    for (const auto& [id, row] : dataDict()) {
        if (row.event == event && Accepts(row.location, location) && Accepts(row.target, target))
            RecordEvent(id, amount);
    }
}

void RecordEvent(const std::string& id, int amount) {
    // CountToward is true only for the call that completes the goal. With 3 required and 2
    // counted, adding 1 announces it; further events return false, so the message and the dot do
    // not repeat.
    if (!dataDict().Contains(id) || !CountToward(RecordDict(), id, amount, GetRequiredNum(id))) return;
    ViewManager::AchievePop(Language::Get("finish") + " " + Language::Get("mission") + ":" + GetName(id));
    SetRedDot(GetRoutineGroup(id), true);
}

bool CanClaim(const std::string& id) {
    return dataDict().Contains(id) && IsComplete(RecordDict(), id, GetRequiredNum(id));
}

// Looks only at recorded counts; a routine without an entry has had no event and cannot be
// complete.
bool If_reddot(int group) {
    return std::ranges::any_of(RecordDict(), [group](const auto& count) {
        return GetRoutineGroup(count.first) == group && CanClaim(count.first);
    });
}

}  // namespace RoutineManager

void GameManager::GetRoutineReward(const std::string& id, bool watched_ad) {
    // A paid routine is refused here as well: its count is -1, and with 3 required the gap of 4 is
    // far from complete.
    if (!RoutineManager::CanClaim(id)) {
        ViewManager::PopUpMessage(Language::Get("info_279"));
        return;
    }
    const RoutineRow& routine = RoutineManager::dataDict()[id];
    for (const Reward& reward : routine.rewards) Pay(reward, RewardFactor(watched_ad));
    // A repeatable routine starts again from 0. The others become kClaimed, which CountToward
    // refuses to add to.
    RoutineManager::RecordDict()[id] = routine.group == kRepeatableRoutines ? 0 : kClaimed;
    // Claiming a daily is itself an event, so another routine can count it. That one may light a
    // dot, which is why the dot is tested last.
    if (routine.group == kDailyRoutines) RoutineManager::ReceiveEvent("DailyClear", kAny, kAny);
    SaveGame();
    if (!RoutineManager::If_reddot(routine.group)) SetRedDot(routine.group, false);
}
