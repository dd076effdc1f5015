// The hero's damaging skills.
#include "battle/buffs.h"
#include "battle/chance.h"
#include "battle/damage.h"
#include "battle/show.h"
#include "battle/skills/effects.h"
#include "core/language.h"
#include "dungeon/run.h"
#include "engine/base/state.h"

using namespace GameManager;

namespace {

using enum SkillType;
using enum FighterAnim;

constexpr char kFrostTint[] = "00DCFF";

Sequence Blow(Cast c, FighterAnim flash, double damage) {
    ShowAnim(c.Target(), flash);
    co_await Strike(c, damage);
}

Sequence Sweep(Cast c, FighterAnim flash, double damage) {
    for (const Fighter& monster : Monsters()) {
        ShowAnim(c.Target(), flash);
        c.Hit(monster, damage);
    }
    co_await Beat();
    c.CheckMonsters();
}

Sequence StunningSweep(Cast c, FighterAnim flash, double damage) {
    AddHiddenBuff(*c.giver, {}, BuffType::StunATK, 1, 1);
    co_await Sweep(c, flash, damage);
}

Sequence LightningSweep(Cast c) {
    for (const Fighter& monster : Monsters()) c.Hit(monster, c.magic * (c.level + 7));
    co_await PlayEffectOverMonsters(SkillFx::kStorm);
    co_await Beat();
    c.CheckMonsters();
}

// The four finishers reward a kill.

Sequence FireFinisher(Cast c) {
    co_await StrikeAfterEffect(c, SkillFx::kFireBurst, c.magic * (0.5 * c.level + 4.5));
    if (Battle_isAlive(c.Target())) co_return;
    for (const Fighter& doll : Occupants(std::span(battle().heroesInBattle).subspan(1))) AddFuel(*doll, 30);
}

Sequence WaterFinisher(Cast c) {
    co_await StrikeAfterEffect(c, SkillFx::kWaterRings, c.magic * (0.5 * c.level + 4.5));
    if (Battle_isAlive(c.Target())) co_return;
    co_await Flourish(c.giver);
    AddBuff(*c.giver, c.BuffName(), BuffType::AllAttr, kEndlessRounds);
    for (const AttrType attribute : kAttrTypes) {
        Battle_ChangeAttr(*c.giver, attribute, DungeonManager::data().Attribute(attribute) * 1.1);
    }
}

Sequence WindFinisher(Cast c) {
    co_await StrikeAfterEffect(c, SkillFx::kWindRings, c.magic * (0.5 * c.level + 4.5));
    if (Battle_isAlive(c.Target())) co_return;
    const std::vector<Fighter> party = Party();
    for (const Fighter& unit : party) {
        co_await Flourish(c.giver);
        AddBuff(*unit, c.BuffName(), BuffType::SpeInc, kEndlessRounds);
        unit->SPE += unit->SPE * 0.1;
    }
}

Sequence MightFinisher(Cast c) {
    co_await StrikeAfterEffect(c, SkillFx::kShatter, c.physical * (0.7 * c.level + 6.3));
    if (Battle_isAlive(c.Target())) co_return;
    co_await Flourish(c.giver);
    AddBuff(*c.giver, c.BuffName(), BuffType::DmgInc, kEndlessRounds, 1.1);
}

void ShakeTarget(const Cast& c, ShakeCause cause) {
    const int slot = SlotOf(battle().monstersInBattle, c.Target());
    if (slot != kNoSlot) Port<BattleView>().StartShake(slot, cause);
}

Sequence BurningHit(Cast c) {
    c.Imbue(BuffType::BurnATK, -c.magic);
    ShakeTarget(c, ShakeCause::Burning);
    const SkillEffectPlay bomb = {SkillFx::kFireBomb, SkillEffectPlay::Place::Thrown, c.Target()};
    co_await PlayEffect(bomb);
    co_await Strike(c, c.magic * (0.8 * c.level + 2.0));
}

Sequence FreezeHit(Cast c) {
    c.Imbue(BuffType::FreezeATK, 0.3);
    ShakeTarget(c, ShakeCause::Frozen);
    const SkillEffectPlay frost = {SkillFx::kMagicBolt, SkillEffectPlay::Place::Target, c.Target(), kFrostTint};
    co_await PlayEffect(frost);
    co_await Strike(c, c.magic * (c.level + 7));
}

Sequence StunAll(Cast c) {
    for (const Fighter& monster : Monsters()) {
        const bool stunned = RollPercent(45 + 5 * c.level);
        const std::string text = Language::Get(stunned ? "bat_msg_stun" : "bat_msg_miss");
        if (stunned) AddBuff(*monster, text, BuffType::Stun, 1);
        ShowText(monster, text);
    }
    co_await PlayEffectOverMonsters(SkillFx::kStorm);
    co_await Beat();
}

// Heals by the whole blow, however little of it lands.
Sequence Drain(Cast c, FighterAnim flash, double damage) {
    ShowAnim(c.Target(), flash);
    c.Hit(c.Target(), damage);
    Battle_ChangeHP(c.giver, damage);
    ShowHeal(c.giver, damage);
    co_await Beat();
    c.CheckTarget();
}

Sequence DoubleHit(Cast c) {
    auto& queue = battle().eventList;
    queue.insert(queue.end(), 2, MakeFollowUp(*c.event, BattleMsg::kAttack));
    co_return;
}

constexpr SkillEffect kSkills[] = {
    {Skill_HeavyHit, [](Cast c) { return Blow(c, Attack2, c.physical * (0.8 * c.level + 2.2)); }},
    {Skill_HeavyHit2, [](Cast c) { return Blow(c, Attack2, c.physical * (c.level + 9)); }},
    {Skill_HeavyHit3, [](Cast c) { return Blow(c, Attack2, c.physical * (0.5 * c.level + 3.5)); }},
    {Skill_HeavyHit4, [](Cast c) { return Blow(c, Attack1, c.magic * (c.level + 3)); }},
    {Skill_Slash, [](Cast c) { return Sweep(c, Attack, c.physical * (0.3 * c.level + 1.7)); }},
    {Skill_SlashStun, [](Cast c) { return StunningSweep(c, Attack1, c.physical * (0.4 * c.level + 3.6)); }},
    {Skill_SlashStun2, [](Cast c) { return StunningSweep(c, Attack2, c.physical * (0.8 * c.level + 9.2)); }},
    {Skill_Slash_M, LightningSweep},
    {Skill_FireBall, [](Cast c) { return StrikeAfterEffect(c, SkillFx::kMagicBolt, c.magic * (c.level + 3)); }},
    {Skill_Fire, FireFinisher},
    {Skill_Water, WaterFinisher},
    {Skill_Wind, WindFinisher},
    {Skill_PhAtk, MightFinisher},
    {Skill_BurningHit, BurningHit},
    {Skill_FreezeHit, FreezeHit},
    {Skill_Stun, StunAll},
    {Skill_SuckHit, [](Cast c) { return Drain(c, Attack2, c.magic * (0.6 * c.level + 2.4)); }},
    {Skill_SuckHit2, [](Cast c) { return Drain(c, Attack3, c.physical * (0.6 * c.level + 1.4)); }},
    {Skill_DoubleHit, DoubleHit},
};

}  // namespace

std::span<const SkillEffect> HeroAttackSkills() { return kSkills; }
