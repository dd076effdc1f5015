/*
 * Keeps the uses and rests of the free gifts as texts in numbered slots, saves and restores them,
 * and pays out the rewards. FieldsOf ties each saved name to its place in the counters, and both
 * writing and reading go through it. Init needs the table first, since a start without a record
 * takes the uses from it.
 */
#include "economy/welfare.h"

#include <algorithm>
#include <span>

#include "core/game_data.h"
#include "core/language.h"
#include "core/records/dictionary.h"
#include "core/save/archive_manager.h"
#include "economy/daily_clock.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

namespace WelfareManager {
namespace {

enum class Col { Amount = 1, UsesPerDay = 3, Cooldown, Rewards, Icon, NeedsAd };

// Rewards are split at '*' here, and only the exact text "Yes" asks for a video.
WelfareRow ReadGift(const Row& row) {
    return {
        .amount_text = row.Text(Col::Amount),
        .uses_per_day = row.Int(Col::UsesPerDay),
        .cooldown_seconds = row.Int(Col::Cooldown),
        .rewards = ReadItemRewards(row, Col::Rewards, '*'),
        .icon = row.Text(Col::Icon),
        .needs_ad = row.Text(Col::NeedsAd) == "Yes",
    };
}

/// The file holds each field as a named list of texts.
using SavedLists = Dictionary<std::vector<std::string>>;

// The spans point into `counters`, so writing through them changes it; a single string becomes a
// span of one. The names are keys of the saved record, and renaming one leaves its old value
// unread.
Dictionary<std::span<std::string>> FieldsOf(Data& counters) {
    return {{"Time", counters.Time},
            {"Times", counters.Times},
            {"lastLeftTime", {&counters.lastLeftTime, 1}},
            {"CloseTime", {&counters.CloseTime, 1}}};
}

std::string RenderCounters() {
    SavedLists lists;
    for (const auto& [name, texts] : FieldsOf(data())) lists.Append(name, {texts.begin(), texts.end()});
    return ArchiveManager::GetSaveStr(lists);
}

bool RestoreCounters(std::string_view text) {
    const std::optional<SavedLists> lists = ArchiveManager::ReadSaveStr<SavedLists>(text);
    if (!lists) return false;
    for (const auto& [name, texts] : FieldsOf(data())) {
        const std::vector<std::string> saved = lists->ValueOr(name);
        // Copies as many texts as both sides have. A record with 8 entries leaves slots 8 and 9 as
        // they were; one with 12 loses its last two.
        std::copy_n(saved.begin(), std::min(saved.size(), texts.size()), texts.begin());
    }
    return true;
}

}  // namespace

Data& data() { return AppState<Data>(); }

void Init() {
    AppState<Catalogue<WelfareRow>>() = {"CSV/Welfare", ReadGift};
    // Emptied before loading, because RestoreCounters leaves alone what the record lacks.
    data() = {};
    ArchiveManager::Bind(SaveFile::Welfare, RenderCounters);
    if (ArchiveManager::LoadText(SaveFile::Welfare, RestoreCounters)) {
        GameManager::RefreshTimes();
    } else {
        RestoreUses();
    }
}

void SaveData() { ArchiveManager::Save(SaveFile::Welfare); }

const Catalogue<WelfareRow>& dataDict() { return AppState<Catalogue<WelfareRow>>(); }

std::string GetName(const std::string& id) { return dataDict().Contains(id) ? Language::GetWord(id + "_0") : id; }

std::string GetDes(const std::string& id) { return dataDict().Contains(id) ? Language::GetWord(id + "_1") : "null"; }

bool GetAD(const std::string& id) { return dataDict()[id].needs_ad; }

// Empty or unreadable text counts as 0, as does a negative number. A slot outside 0 to 9 throws.
int UsesLeft(int slot) { return std::max(ParseInt(data().Times.at(slot)).value_or(0), 0); }

// "3" becomes "2", and an empty text becomes "0".
void SpendUse(int slot) { data().Times.at(slot) = NumberText(std::max(UsesLeft(slot) - 1, 0)); }

void RestoreUses() {
    // Slot 0 is not in the table and is not refilled here. Slots follow the order of the rows, so
    // a row inserted in the middle shifts the gifts behind it onto other saved counters; gifts
    // after the ninth get no slot.
    int slot = 1;
    for (const auto& [id, gift] : dataDict()) {
        if (slot < kSlots) data().Times[slot++] = NumberText(gift.uses_per_day);
    }
}

}  // namespace WelfareManager

void GameManager::GetWelfareReward(const std::string& id) {
    ClaimAndShow(RollGoods(WelfareManager::dataDict()[id].rewards));
    SaveGame();
}
