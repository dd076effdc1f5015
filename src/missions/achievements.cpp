/*
 * Counts progress toward goals and pays gems for the complete ones. Game events become ids in
 * ReceiveEvent, RecordEvent adds to the tally, and GetAchievementReward pays and marks the entry
 * as claimed. The table and the tally live together in the app state, so Init has to fill both
 * before anything is counted. The red dot goes on in RecordEvent and off once no claimable reward
 * is left.
 */
#include "missions/achievements.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "core/save/archive_manager.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "items/inventory.h"

namespace {

constexpr char kRedDot[] = "Achievement";
constexpr char kFirstDream[] = "Dungeon_0";
/// "Ach1" to "Ach3" are these floors of the first dream, and "Ach4" its end.
constexpr int kFloorsWithAchievement = 3;

// The values are column positions; column 0 is not read here.
enum class Col { Required = 1, Gems };

struct Achievements {
    Catalogue<AchievementRow> table;
    Tally counts;
};

}  // namespace

namespace AchieveManager {

void Init() {
    AppState<Achievements>().table = {"CSV/Achievement", [](const Row& row) {
                                          return AchievementRow{row.Double(Col::Required), row.Double(Col::Gems)};
                                      }};
    // The saved counts are loaded straight into the shared tally.
    ArchiveManager::Load(SaveFile::Achievements, RecordDict());
}

void SaveData() { ArchiveManager::Save(SaveFile::Achievements); }

const Catalogue<AchievementRow>& dataDict() { return AppState<Achievements>().table; }

Tally& RecordDict() { return AppState<Achievements>().counts; }

// Names use the word key with "_0" and descriptions the one with "_1". An unknown id is logged and
// shown as itself.
std::string GetName(const std::string& id) {
    if (dataDict().Contains(id)) return Language::GetWord(id + "_0");
    Log::Warning("There is no achievement \"{}\"", id);
    return id;
}

std::string GetDes(const std::string& id) { return dataDict().Contains(id) ? Language::GetWord(id + "_1") : ""; }

double GetRequireNum(const std::string& id) { return dataDict()[id].required; }

double GetRewardNum(const std::string& id) { return dataDict()[id].gems; }

void ReceiveEvent(const std::string& event) {
    const GameManager::Data& game = GameManager::data();
    if (game.dreamID != kFirstDream) return;
    // Entering floor 2 records "Ach2"; floor 4 records nothing. The floor is read from the game
    // data, so it must be set before the event is sent.
    if (event == "EnterDungeonLvl" && game.dreamlvl >= 1 && game.dreamlvl <= kFloorsWithAchievement) {
        RecordEvent("Ach" + NumberText(game.dreamlvl), 1);
    }
    if (event == "FinishDungeon") RecordEvent("Ach4", 1);
}

void RecordEvent(const std::string& id, double amount) {
    // The table is checked first, so an id without a row never reaches the tally.
    if (!dataDict().Contains(id) || !CountToward(RecordDict(), id, amount, GetRequireNum(id))) return;
    ViewManager::AchievePop(Language::Get("info_15") + GetName(id));
    RedDotManager::UpdateRedDot(kRedDot, true);
}

bool CanClaim(const std::string& id) {
    // A saved count whose id is no longer in the table cannot be claimed.
    return dataDict().Contains(id) && IsComplete(RecordDict(), id, GetRequireNum(id));
}

bool If_reddot() {
    return std::ranges::any_of(RecordDict(), [](const auto& count) { return CanClaim(count.first); });
}

}  // namespace AchieveManager

void GameManager::GetAchievementReward(const std::string& id, bool watched_ad) {
    if (!AchieveManager::CanClaim(id)) {
        ViewManager::PopUpMessage(Language::Get("info_279"));
        return;
    }
    const double gems = AchieveManager::GetRewardNum(id) * RewardFactor(watched_ad);
    DataManager::AddGem(gems);
    // Marked before the save, so that the payment and the claim are written together and a
    // repeated call is refused above.
    AchieveManager::RecordDict()[id] = kClaimed;
    SaveGame();
    ViewManager::Show_claim_item({MakeItem(kGemId, gems)}, {});
    // Must follow the marking, or this achievement would still count as waiting and keep the dot
    // on.
    if (!AchieveManager::If_reddot()) RedDotManager::UpdateRedDot(kRedDot, false);
}
