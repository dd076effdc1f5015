/*
 * Decides who acts and what each blow does, without touching the page or waiting.
 * RefreshBattleTime adds speed to the time lines until somebody is due, and Attacktarget lands the
 * blows of those it names. Health is lost by monsters alone, and the returned reactions tell the
 * caller what to animate. The time lines live in the fight, so what is left over carries into the
 * next turn.
 */
#include "economy/idle/idle_rules.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/base/numbers.h"
#include "engine/base/random.h"

namespace OfflineManager {
namespace {

// The shares of its full health that a blow takes from a monster, if the attacker is strong enough.
constexpr float kLeastShare = 0.4f;
constexpr float kMostShare = 0.6f;

bool HasSpeed(const Fighter& fighter) { return fighter && fighter->SPE > 0; }

std::vector<Fighter> Standing(std::span<const Fighter> slots) {
    std::vector<Fighter> fighters = Occupants(slots);
    std::erase_if(fighters, [](const Fighter& fighter) { return fighter->HP <= 0; });
    return fighters;
}

void AddAttack(double& time, const Fighter& fighter, std::vector<Fighter>& due) {
    // Time above the mark is kept: 2500 gives two attacks and leaves 500. Exactly 1000 is not yet
    // enough.
    for (; time > kActionTime; time -= kActionTime) due.push_back(fighter);
}

void GatherTime(std::span<const Fighter> slots, std::span<double> times, std::vector<Fighter>& due) {
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        if (!slots[slot]) continue;
        // With a speed of 300 a fighter stands at 1200 after four rounds, acts once and goes on
        // with 200.
        times[slot] += slots[slot]->SPE;
        AddAttack(times[slot], slots[slot], due);
    }
}

Reaction Strike(const HeroInDungeon& attacker, const Fighter& monster) {
    const double attack = attacker.DmgType == DamageType::Physical ? attacker.P_ATK : attacker.M_ATK;
    const auto health = static_cast<float>(std::trunc(monster->H_maxHp));
    const double share = Random::Float(kLeastShare * health, kMostShare * health);
    // The attack value caps the rolled share. At 1000 full health the roll lies between 400 and
    // 600: an attack of 150 takes 150, while one of 5000 takes only the roll. Health stops at 0.
    monster->HP = std::max(monster->HP - std::min(Round(share), attack), 0.0);
    return {monster, monster->HP > 0 ? FighterAnim::Hurt : FighterAnim::Death};
}

}  // namespace

std::vector<Fighter> RefreshBattleTime(BattleState& fight) {
    std::vector<Fighter> due;
    // Guards the loop below, which would never end if no fighter gathered time.
    const bool time_passes =
        std::ranges::any_of(fight.heroesInBattle, HasSpeed) || std::ranges::any_of(fight.monstersInBattle, HasSpeed);
    while (time_passes && due.empty()) {
        GatherTime(fight.heroesInBattle, fight.heroTimeline, due);
        GatherTime(fight.monstersInBattle, fight.monsterTimeline, due);
    }
    return due;
}

std::vector<Reaction> Attacktarget(const BattleState& fight, const std::vector<Fighter>& attackers) {
    std::vector<Reaction> reactions;
    for (const Fighter& attacker : attackers) {
        // Asked before every blow, since an earlier attacker in the list may have felled the last
        // monster.
        if (Alive_master(fight)) break;
        const bool is_monster = SlotOf(fight.monstersInBattle, attacker) != kNoSlot;
        const std::vector<Fighter> targets =
            is_monster ? Standing(fight.heroesInBattle) : Standing(fight.monstersInBattle);
        // Only the party can be missing here, as the check above has found a standing monster.
        if (targets.empty()) continue;
        const Fighter& victim = Random::Pick(targets);
        // A monster's blow is a bare Reaction with the default flinch, so no health changes.
        reactions.push_back(is_monster ? Reaction{victim} : Strike(*attacker, victim));
    }
    return reactions;
}

// Empty slots count as down, so a fight without monsters is true as well. That is how GetMonster
// knows to make the first ones.
bool Alive_master(const BattleState& fight) { return Standing(fight.monstersInBattle).empty(); }

}  // namespace OfflineManager
