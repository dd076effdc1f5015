/*
 * Turns a finished action into further events at the back of the queue, which StartOneRoundBattle
 * works off before the next turn begins.
 */
#include "battle/reactions.h"

#include "battle/action.h"
#include "battle/hit.h"
#include "engine/base/random.h"

namespace GameManager {
namespace {

// Of a roll below 100.
constexpr int kFollowUpFromRoll = 51;

// The attacker and the fallen do not follow up. Rolls 51 to 99 pass, so each other ally with the
// skill has 49 chances in 100.
void QueueFollowUps(const Fighter& attacker) {
    for (const Fighter& ally : battle().heroesInBattle) {
        if (ally == attacker || !Battle_isAlive(ally) || !ally->GetSkillWithID(SkillType::Hero_Attack_Attack)) continue;
        if (Random::Range(0, 100) >= kFollowUpFromRoll)
            battle().eventList.push_back(MakeBattleEvent(ally, BattleMsg::kAttack));
    }
}

}  // namespace

void ReactActivator(const BattleEvent& event) {
    if (event.msg == BattleMsg::kAttack) {
        if (IsOnHeroSide(event.giver)) QueueFollowUps(event.giver);
        if (event.giver->CheckBless("Bless_allIN")) {
            // An event number of 20 recoils as 200.
            battle().eventList.push_back(MakeFollowUp(event, BattleMsg::kReflectDamage, event.num * kAllInFactor));
        }
    } else if (event.msg == BattleMsg::kReflectDamage && event.giver->CheckBless("Bless_reReflect")) {
        battle().eventList.push_back(MakeFollowUp(event, BattleMsg::kReReflect, event.num));
    }
}

}  // namespace GameManager
