/*
 * Builds battle events and carries each one out as a sequence owned by the battle state. CarryOut
 * waits, lets a turn's statuses act, takes the giver's attack values, charges the skill's cost,
 * finds a target if none was given, and awaits the effect that belongs to the event's message.
 * Finish then counts down buffs and threat where they apply and lets reactions answer, before
 * StartOneRoundBattle hands control back to the scheduler.
 */
#include "battle/action.h"

#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/reactions.h"
#include "battle/scheduler.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "battle/skills/effects.h"
#include "battle/threat.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"

using namespace GameManager;

namespace {

constexpr double kDollBannerSeconds = 1;

bool IsDollsOwnSkill(const BattleEvent& event) {
    // Slot 0 is the hero and kNoSlot is negative, so only a doll passes.
    return battle().doll_skill && event.skill && SlotOf(battle().heroesInBattle, event.giver) > 0;
}

Cast Prepare(const Ref<BattleEvent>& event, ActionOrigin origin) {
    Cast cast = {
        .event = event,
        .giver = event->giver,
        .origin = origin,
        .physical = Battle_GetPhysicAtt(*event->giver),
        .magic = Battle_GetMagicAtt(*event->giver),
        .type = event->giver->DmgType,
        .element = event->giver->ele_tag,
    };
    if (event->skill) {
        const std::string id = EnumName(event->skill->id);
        cast.level = event->skill->level;
        cast.type = SkillManager::Damage_type(id);
        // A skill without an element of its own keeps the giver's, whereas the damage type always
        // comes from the skill.
        cast.element = SkillManager::Element_tag(id).value_or(cast.element);
    }
    return cast;
}

Fighter DefaultTarget(const Fighter& giver) {
    if (IsOnHeroSide(giver)) return Battle_GetATarget(battle().monstersInBattle, TargetSearch::Live);
    // The taunt's number is a hero slot, and it overrides the search by threat.
    if (const Ref<Buff> taunt = giver->GetBuffWithID(BuffType::Taunt))
        return battle().heroesInBattle[ToInt(taunt->num)];
    return Battle_GetATarget(battle().heroesInBattle, TargetSearch::ByThreat);
}

// By now the event's giver may be a new form of the monster that began the action.
void Finish(const BattleEvent& event, ActionOrigin origin) {
    if (origin == ActionOrigin::Turn) Battle_BuffCheckout(event.giver);
    if (IsMonster(event.giver)) DecreaseThreat();
    RedrawBattle();
    ReactActivator(event);
}

Sequence CarryOut(Ref<BattleEvent> event, ActionOrigin origin, double wait_seconds) {
    if (wait_seconds > 0) co_await Seconds(wait_seconds);
    RedrawBattle();

    if (origin == ActionOrigin::Turn) {
        // A lost turn drops the planned message, skill and targets, but the statuses still act.
        if (LosesTurn(event->giver)) event = MakeBattleEvent(event->giver, {});
        co_await PlayTurnStatuses(event->giver);
    } else if (IsDollsOwnSkill(*event)) {
        Port<BattleView>().DollSkillAnim(event->giver->Name, EnumName(event->skill->id));
        co_await Seconds(kDollBannerSeconds);
    }
    // The giver may have died during the wait or from its statuses: it then neither acts nor pays,
    // and Finish is skipped.
    if (!Battle_isAlive(event->giver)) co_return StartOneRoundBattle();

    const Cast cast = Prepare(event, origin);
    Battle_SkillCost(event->skill, event->giver);
    // Events made by MakeFollowUp share this list, so the target chosen here holds for them too.
    if (event->takers->empty()) event->takers->push_back(DefaultTarget(event->giver));
    // An effect that ends the fight stops this sequence along with the rest.
    if (const Effect effect = FindEffect(event->msg)) co_await effect(cast);

    Finish(*event, origin);
    StartOneRoundBattle();
}

}  // namespace

Ref<BattleEvent> MakeBattleEvent(Fighter giver, std::string_view msg, double num) {
    Ref<BattleEvent> event = New<BattleEvent>(std::move(giver), msg);
    event->num = num;
    return event;
}

Ref<BattleEvent> MakeFollowUp(const BattleEvent& origin, std::string_view msg, double num) {
    Ref<BattleEvent> event = MakeBattleEvent(origin.giver, msg, num);
    event->takers = origin.takers;
    return event;
}

Ref<BattleEvent> MakeSkillEvent(Fighter giver, Ref<Skill> skill) {
    // The name is read here because the next line moves `skill` away.
    Ref<BattleEvent> event = MakeBattleEvent(std::move(giver), EnumName(skill->id));
    event->skill = std::move(skill);
    return event;
}

void GameManager::ActionActivator(Ref<BattleEvent> event, ActionOrigin origin, double wait_seconds) {
    battle().sequences.Start(CarryOut(std::move(event), origin, wait_seconds));
}
