/*
 * Keeps the cat god's level, experience and gift in one saved record. AddExp turns experience into
 * levels and passes what they unlock on to the player's data, which is saved separately. Touch
 * marks a gift as started, and GetCatGift pays it out and clears the mark.
 */
#include "companions/orvulan.h"

#include <algorithm>

#include "core/game_data.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "core/save/archive_manager.h"
#include "economy/drops.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "items/inventory.h"
#include "missions/game_events.h"

namespace OrvulanManager {
namespace {

constexpr int kBagSlotsGained = 3;
constexpr int kBaseEnergy = 20;
constexpr double kMostEnergyGained = 80;

// Unlocks are tied to exact levels, so this has to run once for each level reached, without
// skipping any.
void LevelUnlock(int level) {
    Data& cat = data();
    for (double* bonus : {&cat.VITBonus, &cat.HELBonus, &cat.SPIBonus, &cat.DEXBonus, &cat.LUCBonus}) {
        *bonus += kBonusPerLevel;
    }
    if (level == 4 || level == 8 || level == 21 || level == 26) DataManager::data().dunBagStorage += kBagSlotsGained;
    // These levels match kFirstSlotCatLevel and kSecondSlotCatLevel in doll_team.h.
    if (level == 5 || level == 7) ++DataManager::data().doll_slot_unlock;
}

bool IsInTheMood() { return Random::Range(0, 100) < data().touchRate; }

}  // namespace

Data& data() { return AppState<Data>(); }

void Init() { ArchiveManager::Load(SaveFile::Orvulan, data()); }

void SaveData() { ArchiveManager::Save(SaveFile::Orvulan); }

double Exp_need_for_lvl(double level) { return 20 + 2.5 * level * level; }

// Level 6 gives 20 + 10 = 30. The gain stops at 80, reached at level 48, so 100 is the most.
int MaxEnergyAt(double level) { return kBaseEnergy + ToInt(std::min(level / 3 * 5, kMostEnergyGained)); }

int AddExp(double amount) {
    Data& cat = data();
    cat.exp += amount;
    int gained = 0;
    // Adding 60 at level 1 with no experience takes 22.5, then 30, and stops at level 3 with 7.5
    // left, short of 42.5.
    while (cat.exp >= Exp_need_for_lvl(cat.Level)) {
        cat.exp -= Exp_need_for_lvl(cat.Level);
        ++cat.Level;
        ++gained;
        LevelUnlock(ToInt(cat.Level));
        Port<CompanionView>().RefreshLvPanel(cat);
    }
    DataManager::data().maxEnergy = MaxEnergyAt(cat.Level);
    SaveData();
    DataManager::SaveData();
    GameEvents::CompanionFed(cat.Level);
    return gained;
}

bool Touch() {
    if (!IsInTheMood()) return false;
    data().giftState = 1;
    data().giftStartTime = Clock::Now();
    SaveData();
    return true;
}

// The coins go first, and are spent even when the roll then fails. Without them no roll is made.
bool GiveCandle() { return DataManager::SpendCoin(kCandlePrice) && IsInTheMood(); }

}  // namespace OrvulanManager

void GameManager::GetCatGift() {
    Goods gift;
    RewardManager::DropItems("Reward_0", DropSource::MatBox, gift.items, gift.equips);
    ViewManager::Show_claim_item(gift.items, gift.equips);
    ClaimOrDeliver(gift);
    OrvulanManager::data().giftState = 0;
    RedDotManager::UpdateRedDot("Cat_Gift", false);
    SaveGame();
}
