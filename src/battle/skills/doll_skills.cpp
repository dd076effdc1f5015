// The skills that the player fires from the dolls' bubbles.
#include <algorithm>

#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/show.h"
#include "battle/skills/effects.h"
#include "core/language.h"

using namespace GameManager;

namespace {

using enum SkillType;

Ref<Buff> MakeTaunt(const Cast& c, int rounds) {
    Ref<Buff> taunt = New<Buff>(Language::Get("buff_name_3"), BuffType::Taunt, rounds);
    taunt->num = SlotOf(battle().heroesInBattle, c.giver);
    return taunt;
}

Sequence GuardAndTauntOne(Cast c) {
    AddBuff(*c.giver, c.BuffName(), BuffType::Defence, 3, 0.85 - 0.05 * c.level);
    ShowAnim(c.giver, FighterAnim::Buff);
    const Ref<Buff> taunt = c.Target()->buffList.emplace_back(MakeTaunt(c, 3));
    taunt->des = c.BuffDes();
    co_await Flourish(c.Target(), FighterAnim::Debuff);
    ShowText(c.Target(), taunt->name);
    co_await Beat();
}

// The monsters share one taunt, so that each of their turns wears it down.
Sequence BristleAndTauntAll(Cast c) {
    AddBuff(*c.giver, c.BuffName(), BuffType::Defence, 2, 0.7 - 0.07 * c.level);
    AddBuff(*c.giver, {}, BuffType::DmgReflect, 2, c.physical * (0.15 * c.level + 1.0))->des = c.BuffDes();
    ShowAnim(c.giver, FighterAnim::Buff);
    const Ref<Buff> taunt = MakeTaunt(c, 2);
    for (const Fighter& monster : Monsters()) {
        if (!Battle_isAlive(monster)) continue;
        ShowAnim(monster, FighterAnim::Debuff);
        monster->buffList.push_back(taunt);
        ShowText(monster, taunt->name);
    }
    co_await Beat();
}

// A kill refunds fuel, even beyond a full gauge.
Sequence ThreeBlows(Cast c) {
    for (int blow = 0; blow < 3; ++blow) {
        ShowAnim(c.Target(), FighterAnim::BasicAttack);
        co_await Strike(c, c.physical * (0.18 * c.level + 0.54));
        if (Battle_isAlive(c.Target())) continue;
        ShowAnim(c.giver, FighterAnim::Buff);
        c.giver->skillfuel += 5 * c.level + 25;
        co_return;
    }
}

Sequence LendWater(Cast c) {
    const std::string name = Language::Get("buff_name_2");
    AddBuff(*c.Target(), name, BuffType::WaterATK, 3, -(c.giver->M_ATK * (0.1 * c.level + 0.4)));
    ShowAnim(c.giver, FighterAnim::Buff);
    ShowText(c.Target(), name);
    co_await Beat();
}

Sequence Gale(Cast c) {
    co_await PlayEffectOverMonsters(SkillFx::kGale);
    for (const Fighter& monster : Monsters()) c.Hit(monster, c.magic * (0.4 * c.level + 1.6));
    for (const Fighter& unit : Party()) {
        const double haste = unit->SPE * (0.1 * c.level + 0.3);
        ShowAnim(unit, FighterAnim::Buff);
        AddBuff(*unit, Language::Get("buff_name_4"), BuffType::SpeInc, 2, haste);
        unit->SPE += haste;
    }
    co_await Beat();
    c.CheckMonsters();
}

Sequence Thunderbolt(Cast c) {
    c.element = ElementTag::Wind;
    co_await StrikeAfterEffect(c, SkillFx::kThunderbolt, c.magic * (0.3 * c.level + 2.0));
    co_await Flourish(c.giver);
    AddBuff(*c.giver, c.BuffName(), BuffType::MDmgInc, kEndlessRounds, 0.2 * c.level + 1.1);
}

// The heal grows with the damage aimed, not dealt, and goes to whoever is worst off: it can raise the fallen.
Sequence DrainHeal(Cast c) {
    const double damage = c.magic * (0.3 * c.level + 2.0);
    co_await PlayEffectOverMonsters(SkillFx::kDrain, 1.5f);
    double drained = 0;
    for (const Fighter& monster : Monsters()) {
        c.Hit(monster, damage);
        drained += damage;
    }
    const Fighter weakest = std::ranges::min(Party(), {}, [](const Fighter& unit) { return unit->HP / unit->H_maxHp; });
    HealAndShow(weakest, drained * (0.05 * c.level + 0.3));
    co_await Beat();
    c.CheckMonsters();
}

constexpr SkillEffect kSkills[] = {
    {DollSkill_1, [](Cast c) { return StrikeAfterEffect(c, SkillFx::kFireBurst, c.magic * (0.4 * c.level + 1.6)); }},
    {DollSkill_4, GuardAndTauntOne},
    {DollSkill_6, ThreeBlows},
    {DollSkill_7, LendWater},
    {DollSkill_8, Gale},
    {DollSkill_9, BristleAndTauntAll},
    {DollSkill_10, Thunderbolt},
    {DollSkill_11, DrainHeal},
};

}  // namespace

std::span<const SkillEffect> DollSkills() { return kSkills; }
