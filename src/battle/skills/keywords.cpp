// The actions that are no skill: the plain attack, fleeing, reactions and what items do.
#include "battle/damage.h"
#include "battle/kills.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "battle/skills/effects.h"
#include "battle/threat.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/movement.h"
#include "dungeon/run.h"
#include "engine/base/numbers.h"
#include "engine/base/random.h"
#include "engine/base/state.h"

using namespace GameManager;

namespace {

// Both chances are compared with one roll out of 100, and the triple's range lies inside the
// double's. A roll of 5 queues three follow-ups, 20 queues two and 30 queues none.
constexpr int kDoubleComboChance = 30;
constexpr int kTripleComboChance = 10;
constexpr double kFleeSanity = 3;
// `ThrowRecoilBack` applies this twice: for an event number of 100 the recoil is 50 and the part
// thrown back is 25.
constexpr double kRecoilShare = 0.5;

// Slot 0 and fighters outside the party are left out, and so is a unit whose first skill is
// missing or not active. Only that first skill is shown.
void ShowFuel(const Fighter& unit) {
    const int slot = SlotOf(battle().heroesInBattle, unit);
    if (slot <= 0 || unit->skillList.empty()) return;
    const Ref<Skill>& skill = unit->skillList.front();
    if (!skill || !SkillManager::IsActive(EnumName(skill->id))) return;
    // A skill without a cost shows an empty gauge, which also avoids dividing by zero.
    const double share = skill->mpCost > 0 ? unit->skillfuel / skill->mpCost : 0;
    const std::string text = NumberText(unit->skillfuel) + "/" + NumberText(skill->mpCost);
    Port<BattleView>().ShowDollFuel(slot, static_cast<float>(share), text);
}

void RollCombo(const BattleEvent& attack) {
    const int roll = Random::Range(0, 100);
    if (roll >= kDoubleComboChance) return;
    auto& queue = battle().eventList;
    // Follow-ups go to the end of the queue, behind everything that already waits there.
    queue.insert(queue.end(), roll < kTripleComboChance ? 3 : 2, MakeFollowUp(attack, BattleMsg::kAttack));
}

Sequence Attack(Cast c) {
    const bool by_party = IsOnHeroSide(c.giver);
    // The number is written into the event before anything else, because `RollCombo` later builds
    // its follow-ups from this same event.
    c.event->num = c.giver->DmgType == DamageType::Physical ? c.physical : c.magic;
    ShowFuel(c.giver);
    // A monster that was aimed at may have died while the action waited. The party then turns to a
    // random living one, and the event itself is changed so that `c.Target()` below finds the new
    // target.
    if (by_party && !Battle_isAlive(c.Target())) {
        c.event->takers->front() = Battle_GetATarget(battle().monstersInBattle, TargetSearch::Live);
    }
    ShowAnim(c.Target(), FighterAnim::BasicAttack);
    // A monster's plain blow has its physical strength, whatever kind of damage it deals.
    co_await Strike(c, by_party ? c.event->num : c.physical);
    // A blow struck in return rolls no combo.
    if (c.origin != ActionOrigin::Return && c.giver->CheckBless("Bless_ComboHit")) RollCombo(*c.event);
}

// A wave room is its floor's only room: there would be nowhere to go.
bool AllowsFleeing(RoomType room) {
    return room != RoomType::BossRoom && room != RoomType::EvilTreatureRoom && room != RoomType::WaveRoom;
}

std::string FleeText(std::string_view outcome_key) {
    return Language::Get("bat_msg_flee") + " " + Language::Get(outcome_key);
}

// In a room that forbids fleeing the dice aren't rolled at all, and the message says so. A failed
// attempt costs no sanity.
Sequence Flee(Cast) {
    const bool allowed = AllowsFleeing(battle().fightRoomType);
    if (!allowed || !DungeonManager::RollFlee()) {
        ViewManager::PopUpMessage(allowed ? FleeText("fail") : Language::Get("cant_flee"));
        co_await Beat();
        co_return;
    }
    DungeonManager::data().D_san -= kFleeSanity;
    // The room is marked before the step back, while it is still the current one.
    DungeonManager::GetCurRoom()->state = RoomState::Done;
    OneStepBack();
    ViewManager::PopUpMessage(FleeText("success"));
}

// All monsters are hit for the full event number before the single redraw, and the dead are looked
// for only after the pause.
Sequence DeathExplode(Cast c) {
    for (const Fighter& monster : Monsters()) Blast(monster, c.event->num, "bat_msg_explode");
    RedrawBattle();
    co_await Beat();
    c.CheckMonsters();
}

Sequence Recoil(Cast c) {
    if (c.giver->CheckBless("Bless_muteReflect")) {
        ShowText(c.giver, Language::Get("bat_msg_Immute") + " " + Language::Get("bat_msg_reflect"));
    } else {
        // The event number is positive here, so it is negated into a loss: 80 asks for a change of
        // −40.
        const double change = Battle_ChangeHP(c.giver, c.event->num * -kRecoilShare, DamageType::Physical);
        Port<BattleView>().BattleAnim(c.giver, FighterAnim::Hurt, HarmText(change, "bat_msg_reflect"),
                                      TextTint::Physical);
        RedrawBattle();
    }
    co_await Beat();
}

Sequence ThrowRecoilBack(Cast c) {
    Blast(c.Target(), c.event->num * kRecoilShare * kRecoilShare, "bat_msg_reflect");
    RedrawBattle();
    co_await Beat();
}

// The event number is a share of maximum health: 0.25 of 400 heals 100. What `HealGiver` returns
// is credited as healing, with no damage.
Sequence HealShare(Cast c) {
    UpdateThreat(c.giver, 0, c.HealGiver(c.giver->H_maxHp * c.event->num));
    co_await Beat();
}

// Kills by an item earn no kill rewards.
Sequence HurtMonstersShare(Cast c) {
    // Here the share has to be negative to hurt: −0.2 on a monster with 500 maximum health asks
    // for −100. The sign is turned for the threat, which counts damage as positive.
    for (const Fighter& monster : Monsters()) {
        const double change = Battle_ChangeHP(monster, monster->H_maxHp * c.event->num, DamageType::Magical);
        ShowHarm(monster, NumberText(change), TextTint::Magical);
        UpdateThreat(c.giver, -change, 0);
    }
    co_await Beat();
    BuryDeadMonsters();
}

// The number is a factor for what remains, so 0.8 leaves 80 percent. No buff records the cut, so
// nothing here gives it back, and a second use multiplies again.
Sequence CutMonsterDefence(Cast c) {
    for (const Fighter& monster : Monsters()) {
        monster->P_DEF *= c.event->num;
        monster->M_DEF *= c.event->num;
        ShowText(monster, Language::Get("bat_msg_cutdef"));
    }
    // Without this statement the function would be no coroutine and could not produce its
    // `Sequence`.
    co_return;
}

constexpr KeywordEffect kEffects[] = {
    {BattleMsg::kAttack, Attack},
    {BattleMsg::kFlee, Flee},
    {BattleMsg::kDeathExplode, DeathExplode},
    {BattleMsg::kReflectDamage, Recoil},
    {BattleMsg::kReReflect, ThrowRecoilBack},
    {BattleMsg::kHealShare, HealShare},
    {BattleMsg::kHurtMonstersShare, HurtMonstersShare},
    {BattleMsg::kCutMonsterDefence, CutMonsterDefence},
};

}  // namespace

std::span<const KeywordEffect> KeywordEffects() { return kEffects; }
