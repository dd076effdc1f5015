/*
 * Keeps a threat score from 0 to 100 on each fighter of the party and picks targets from a row of
 * slots. Damage and healing raise the score through `UpdateThreat`, and `DecreaseThreat` lowers it
 * again. A draw by threat uses the scores as weights, while the other searches ignore them. The
 * slot index ties everything together: slot 0 of the party is the hero, and the others are dolls.
 */
#include "battle/threat.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/weighted_draw.h"
#include "companions/dolls.h"
#include "core/player_data.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace GameManager {
namespace {

constexpr double kMaxThreat = 100;
// For harm or healing that equals a whole side's health.
constexpr double kThreatPerSide = 50;
// Taken from each party member's score at every call of `DecreaseThreat`, down to 0 at the lowest.
constexpr int kThreatDecay = 20;
constexpr float kAggroShare = 0.8f;

// With nobody left standing on that side, nothing counts.
double ShareOfSideHealth(double amount, std::span<const Fighter> side) {
    double total = 0;
    for (const Fighter& unit : side) {
        if (Battle_isAlive(unit)) total += unit->H_maxHp;
    }
    return total > 0 ? amount / total : 0;
}

// Slot numbers in rising order, without gaps for the empty or fallen.
std::vector<int> LivingSlots(std::span<const Fighter> slots) {
    std::vector<int> living;
    for (size_t i = 0; i < slots.size(); ++i) {
        if (Battle_isAlive(slots[i])) living.push_back(static_cast<int>(i));
    }
    return living;
}

// `living` must not be empty, since the maximum of an empty list is undefined. The draw gives a
// position in `living`, which is turned back into a slot. With all scores at 0 the weighted draw
// would always name the first, so an even pick replaces it.
int DrawByThreat(std::span<const Fighter> slots, const std::vector<int>& living) {
    std::vector<int> threats;
    for (const int slot : living) threats.push_back(slots[slot]->THREAT);
    return std::ranges::max(threats) > 0 ? living[RandWithMutiProb(threats)] : Random::Pick(living);
}

}  // namespace

void UpdateThreat(const Fighter& giver, double damage, double heal) {
    const int slot = SlotOf(battle().heroesInBattle, giver);
    if (slot == kNoSlot) return;
    const int career = slot == 0 ? DataManager::CurHero().HeroClass : DollManager::Get_career(giver->Name);
    const double share =
        ShareOfSideHealth(damage, battle().monstersInBattle) + ShareOfSideHealth(heal, battle().heroesInBattle);
    // Dealing 100 to monsters with 400 maximum health in all is a share of 0.25. With factor 2
    // that gains 25, with factor 1 it gains 12.5, cut to 12.
    const double gain = std::trunc(share * kThreatPerSide * GetThreatFactorByCareer(career));
    giver->THREAT = ToInt(std::clamp(giver->THREAT + gain, 0.0, kMaxThreat));
}

void DecreaseThreat() {
    for (const Fighter& unit : battle().heroesInBattle) {
        if (unit) unit->THREAT = std::max(0, unit->THREAT - kThreatDecay);
    }
}

int GetThreatFactorByCareer(int career) { return career == 1 || career == 2 ? 1 : 2; }

int GetHeroThreat(int slot) {
    const Fighter& unit = battle().heroesInBattle[slot];
    return Battle_isAlive(unit) ? unit->THREAT : 0;
}

// Scores of 80 and 20 mark the first slot, as the limit itself counts. Without any threat nobody
// is marked, which also avoids dividing by zero.
bool IfAggro(int slot) {
    int total = 0;
    for (int i = 0; i < kHeroSlots; ++i) total += GetHeroThreat(i);
    return total > 0 && static_cast<float>(GetHeroThreat(slot)) / static_cast<float>(total) >= kAggroShare;
}

int Battle_GetATargetIndex(std::span<const Fighter> slots, TargetSearch search) {
    if (search == TargetSearch::Empty) {
        // A default `Fighter` is null, so this finds the first empty slot. Fallen units still fill
        // theirs.
        const auto empty = std::ranges::find(slots, Fighter());
        return empty == slots.end() ? kNoSlot : static_cast<int>(empty - slots.begin());
    }
    const std::vector<int> living = LivingSlots(slots);
    if (living.empty()) return kNoSlot;
    return search == TargetSearch::ByThreat ? DrawByThreat(slots, living) : Random::Pick(living);
}

Fighter Battle_GetATarget(std::span<const Fighter> slots, TargetSearch search) {
    const int slot = Battle_GetATargetIndex(slots, search);
    return slot == kNoSlot ? nullptr : slots[slot];
}

}  // namespace GameManager
