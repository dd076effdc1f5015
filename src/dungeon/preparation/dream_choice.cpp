/*
 * Answers which dreams are open and what they may drop, moves the start floor, and grants sweep
 * rewards. Progress comes from the stored dream records: a dream's first clear opens the next, and
 * its floor record limits the start floor. Drops come from the reward table through RewardsOf and
 * GroupsOf, both for the preview and for the claim.
 */
#include "dungeon/preparation/dream_choice.h"

#include <algorithm>

#include "core/energy.h"
#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "dungeon/dreams.h"
#include "dungeon/entering.h"
#include "economy/drops.h"
#include "economy/goods.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "items/inventory.h"

namespace {

constexpr int kInstantClearSurcharge = 5;

const RewardRow& RewardsOf(const std::string& dream_id) {
    return RewardManager::dataDict()[DungeonManager::GetRewardID(dream_id)];
}

// Returns a reference, so a source without drops gets a static empty list that outlives the call.
const std::vector<DropGroup>& GroupsOf(const RewardRow& row, DropSource source) {
    static const std::vector<DropGroup> kNone;
    const auto found = row.drops.find(source);
    return found == row.drops.end() ? kNone : found->second;
}

// An id is added only when its list lacks it, which keeps the order of first sight; Nothing
// entries are passed over.
void NoteDrop(const DropEntry& entry, DungeonManager::PossibleDrops& drops) {
    if (entry.kind == DropEntry::Kind::Nothing) return;
    std::vector<std::string>& ids = entry.kind == DropEntry::Kind::Item ? drops.items : drops.equips;
    if (std::ranges::find(ids, entry.id) == ids.end()) ids.push_back(entry.id);
}

}  // namespace

namespace DungeonManager {

std::string DreamId(int number) { return Format("Dungeon_{0}", number); }

bool IsDreamOpen(int number) { return number == 0 || DataManager::GetDream(DreamId(number - 1)).firstPass; }

// The scan stops at the first closed dream: with 4 closed the answer is 3, and the dreams past it
// are not looked at.
int FrontierDream() {
    for (int number = 1; number < kMapDreams; ++number) {
        if (!IsDreamOpen(number)) return number - 1;
    }
    return kMapDreams - 1;
}

int DreamProgress(const std::string& dream_id) {
    const float walked = static_cast<float>(DataManager::GetDream(dream_id).lvlRecord);
    // The divisor is one more than the number of floors: with 9 floors, 5 walked give 50 and 9
    // walked give 90.
    return RoundToInt(walked / static_cast<float>(GetMaxFloorOfDungeon(dream_id) + 1) * 100);
}

bool IsRegionCleared(int region) {
    // Counting down makes the first match the region's last dream, so that dream alone decides. A
    // region that no dream belongs to counts as not cleared.
    for (int number = kMapDreams - 1; number >= 0; --number) {
        const std::string id = DreamId(number);
        if (Get_dungeon_bg_index(id) == region) return DataManager::GetDream(id).firstPass;
    }
    return false;
}

PossibleDrops GetPossibleDrops(const std::string& dream_id) {
    PossibleDrops drops;
    for (const DropSource source : kSourceOfColumn) {
        for (const DropGroup& group : GroupsOf(RewardsOf(dream_id), source)) {
            for (const DropEntry& entry : group.pool) NoteDrop(entry, drops);
        }
    }
    return drops;
}

// A dream of 10 floors costs 15.
int InstantClearEnergyCost(const std::string& dream_id) {
    return GetMaxFloorOfDungeon(dream_id) + kInstantClearSurcharge;
}

}  // namespace DungeonManager

namespace GameManager {

void ClearShortcutFlags() {
    data().inMissionDungeon = false;
    data().inQuestDungeon = false;
}

bool LowerStartFloor() {
    if (data().dreamlvl <= 1) return false;
    --data().dreamlvl;
    return true;
}

bool RaiseStartFloor() {
    if (data().dreamlvl >= DataManager::GetDream(data().dreamID).lvlRecord) {
        ViewManager::PopUpMessage(Language::Get("info_173"));
        return false;
    }
    ++data().dreamlvl;
    return true;
}

void PayForInstantClear() {
    // The cost is fixed before the sweep, so the message afterwards names what was really paid.
    const int cost = DungeonManager::InstantClearEnergyCost(data().dreamID);
    if (!DataManager::SpendEnergy(cost)) return ViewManager::PopUpMessage(Language::Get("no_energy"));
    InstantClear();
    ViewManager::PopUpMessage(Format("{0}-{1}", Language::Get("energy"), cost));
}

void ClaimPassReward(const Dream& dream, int no) {
    const std::vector<DropGroup>& groups = GroupsOf(RewardsOf(dream.ID), DropSource::Sweep);
    // An index outside the dream's sweep groups grants nothing and saves nothing.
    if (no < 0 || no >= std::ssize(groups)) return;
    Goods goods;
    for (const DropEntry& entry : groups[no].pool) {
        // The draw excludes its upper bound, so min 2 and max 4 give 2, 3 or 4.
        const int count = Random::Range(entry.min, entry.max + 1);
        if (entry.kind == DropEntry::Kind::Item) goods.items.push_back(MakeItem(entry.id, count));
        if (entry.kind == DropEntry::Kind::Equip) RollEquipInto(goods.equips, entry.id);
    }
    ViewManager::Show_claim_item(goods.items, goods.equips);
    // The panel has already shown the goods by now. A false answer adds the notice about the full
    // bag, and the save below happens either way.
    if (!DataManager::ClaimListOfThings(goods.items, goods.equips)) {
        ViewManager::PopUpInfo(Language::Get("bag_full"), Language::Get("send_express"));
    }
    ViewManager::UpdateAllTagUI();
    RedDotManager::UpdateRedDot(Format("rewardBtn{0}", no), false);
    SaveGame();
}

}  // namespace GameManager
