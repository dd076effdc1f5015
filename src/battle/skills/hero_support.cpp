// The skills with which the hero heals, shields and strengthens themselves.
#include "battle/buffs.h"
#include "battle/damage.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "battle/skills/effects.h"
#include "dungeon/run.h"
#include "heroes/hero_stats.h"
#include "missions/game_events.h"

using namespace GameManager;

namespace {

using enum SkillType;
using enum AttrType;
using enum BuffType;

// Raises an attribute by `factor` times the run's points, for as long as the returned buff lasts.
Ref<Buff> RaiseAttribute(const Cast& c, std::string_view name, AttrType attribute, int rounds, double factor) {
    // The attribute's numeric value picks the kind, so this list has to keep the order of
    // `AttrType`. With five entries, an attribute numbered 5 or higher would read past its end.
    constexpr BuffType kKinds[] = {VitInc, HelInc, SpiInc, DexInc, LucInc};
    const double points = DungeonManager::data().Attribute(attribute) * factor;
    const Ref<Buff> buff = AddBuff(*c.giver, name, kKinds[static_cast<size_t>(attribute)], rounds, points);
    // What `Battle_ChangeAttr` returns is kept on the buff, so that the gain stays tied to the
    // buff that caused it.
    buff->gains = Battle_ChangeAttr(*c.giver, attribute, points);
    return buff;
}

// The points are read from the run only after the flourish. With the factor 0.2 * level + 0.8,
// level 1 adds as many points as the run holds and level 2 adds 1.2 times as many.
Sequence Focus(Cast c, AttrType attribute, int rounds, double factor) {
    co_await Flourish(c.giver);
    RaiseAttribute(c, c.BuffName(), attribute, rounds, factor)->des = c.BuffDes();
}

// Unlike the others of its kind, this buff is worn before the flourish.
Sequence Dash(Cast c) {
    // The number is fixed here, before the flourish, and the later attribute change reuses it from
    // `buff->num`. Level 1 gives a factor of 2.0, so 10 points of DEX in the run ask for 20 more.
    const Ref<Buff> buff = c.Empower(DexInc, 3, DungeonManager::data().Attribute(DEX) * (0.2 * c.level + 1.8));
    co_await Flourish(c.giver);
    buff->gains = Battle_ChangeAttr(*c.giver, DEX, buff->num);
}

// The reward half of a combined skill. `name` is only a view and is read after a suspension, so it
// must point at text that outlives the sequence, as the literals in the table do.
struct Bounty {
    std::string_view name;
    BuffType kind;
    double num;
};

// An attribute, and for as long a reward for every kill.
Sequence FocusWithBounty(Cast c, AttrType attribute, int rounds, Bounty bounty) {
    co_await Flourish(c.giver);
    RaiseAttribute(c, c.BuffName(), attribute, rounds, 0.2 * c.level + 0.8);
    // The bounty gets the same number of rounds as the attribute, so both end together. The
    // description is set on this buff and not on the attribute's.
    AddHiddenBuff(*c.giver, bounty.name, bounty.kind, rounds, bounty.num)->des = c.BuffDes();
}

// One buff carries the skill's name, and five more with `show` off carry the points. At level 1
// each attribute is raised by 1.5 times the run's points.
Sequence RaiseAllAttributes(Cast c) {
    constexpr int kRounds = 4;
    constexpr std::string_view kNames[] = {"vit", "hel", "spi", "dex", "luc"};
    co_await Flourish(c.giver);
    AddBuff(*c.giver, c.BuffName(), AllAttr, kRounds);
    // `kNames` is read in step with `kAttrTypes`, so it needs the same order and at least as many
    // entries.
    for (size_t i = 0; i < kAttrTypes.size(); ++i) {
        RaiseAttribute(c, kNames[i], kAttrTypes[i], kRounds, 0.4 * c.level + 1.1)->show = false;
    }
}

// The weapon change takes its amount from the buff, 2.0 at level 1, and its result is stored in
// `gains` as with the attributes.
Sequence HeatWeapons(Cast c) {
    co_await Flourish(c.giver);
    const Ref<Buff> buff = c.Empower(WeaponAttr, 4, 0.5 * c.level + 1.5);
    buff->gains = Battle_ChangeWeaponAttrs(*c.giver, buff->num);
}

Sequence SelfBuff(Cast c, BuffType kind, int rounds, double num) {
    co_await Flourish(c.giver);
    c.Empower(kind, rounds, num);
}

// The number is 9 at level 1 and grows by 1.5 with each level.
Sequence WindUp(Cast c) {
    co_await Flourish(c.giver);
    AddBuff(*c.giver, c.BuffName(), HeavyATK, 2, 1.5 * c.level + 7.5);
}

// Maximum and current shield grow by the same amount, read back from the buff. What was left of an
// earlier shield therefore stays, and the new part starts full.
void RaiseShield(const Cast& c, double share_of_health) {
    const double strength = c.Empower(Shield, 4, c.giver->H_maxHp * share_of_health)->num;
    c.giver->H_maxShe += strength;
    c.giver->SHE += strength;
}

Sequence Ward(Cast c) {
    co_await Flourish(c.giver);
    RaiseShield(c, 0.05 * c.level + 0.45);
}

// The shield stands before the flourish, and HEL rises only after it. At level 1 that is 0.8 of
// maximum health and once the run's HEL points.
Sequence Bulwark(Cast c) {
    RaiseShield(c, 0.8);
    co_await Flourish(c.giver);
    RaiseAttribute(c, "hel", HEL, 4, 0.5 * c.level + 0.5)->show = false;
}

Sequence PlayLeaves() { return PlayEffect({SkillFx::kLeaves, SkillEffectPlay::Place::Hero}); }

// The power comes from the hero's own SPI plus the equipment bonus, not from the run's points that
// the attribute skills use. With 40 points in all, `Skill_Heal` at level 1 uses 0.25 of them and
// heals for 10.
Sequence Heal(Cast c, double factor) {
    co_await PlayLeaves();
    c.HealGiver((DataManager::GetHeroAtt(SPI, true) + DataManager::GetEquipBonusAtt(SPI, true)) * factor);
    co_await Beat();
}

Sequence Sing(Cast c) {
    co_await PlayLeaves();
    c.Empower(Singing, 4, c.giver->H_maxHp * (0.1 * c.level + 0.4));
}

// Rounds, value and text are taken from both defences before the flourish, so a change during it
// doesn't count. `DefMaster` is looked up afterwards.
Sequence Guard(Cast c) {
    const int rounds = SkillManager::GetDefenseRoundBy(c.giver->P_DEF, c.giver->M_DEF);
    double value = SkillManager::GetDefenseValueBy(c.giver->P_DEF, c.giver->M_DEF);
    const std::string des = SkillManager::GetDefenseDes(*c.giver);
    co_await Flourish(c.giver);
    // Mastery lowers the value: its number is subtracted, not added.
    if (const Ref<Buff> mastery = c.giver->GetBuffWithID(DefMaster)) value -= mastery->num;
    AddBuff(*c.giver, des, DefenceByValue, rounds, value)->des = des;
    GameEvents::DefenceUsed();
}

// The lambdas aren't coroutines themselves, so they work out their numbers at the call, before any
// flourish. The two shares of maximum health and mana are therefore those at the start of the
// skill. `Skill_Immute` lasts level / 2 + 3 rounds without the fraction, so levels 2 and 3 both
// give 4.
constexpr SkillEffect kSkills[] = {
    {Skill_Vit100, [](Cast c) { return Focus(c, VIT, 6, 0.2 * c.level + 0.8); }},
    {Skill_Dex100, [](Cast c) { return Focus(c, DEX, 4, 0.2 * c.level + 0.8); }},
    {Skill_Dex200, Dash},
    {Skill_Spi100, [](Cast c) { return Focus(c, SPI, 6, 0.2 * c.level + 0.8); }},
    {Skill_Spi400, [](Cast c) { return Focus(c, SPI, 5, 0.5 * c.level + 3.5); }},
    {Skill_SpiMP,
     [](Cast c) {
         return FocusWithBounty(c, SPI, 6, {"kill_mp", Kill_mp, c.giver->H_maxMp * 0.1});
     }},
    {Skill_StrCD,
     [](Cast c) {
         return FocusWithBounty(c, VIT, 5, {"kill_cd", Kill_cd, 1});
     }},
    {Skill_HelHP,
     [](Cast c) {
         return FocusWithBounty(c, HEL, 6, {"kill_hp", Kill_hp, c.giver->H_maxHp * 0.1});
     }},
    {Skill_AllAttr150, RaiseAllAttributes},
    {Skill_WeaponHeat, HeatWeapons},
    {Skill_Battlecry, [](Cast c) { return SelfBuff(c, ReInATK, 4, 0.8 + 0.2 * c.level); }},
    {Skill_Battlecry2, [](Cast c) { return SelfBuff(c, ReInATK2, 4, 0.9 + 0.1 * c.level); }},
    {Skill_SanRecover, [](Cast c) { return SelfBuff(c, SanRecover, c.level + 2, 1); }},
    {Skill_Immute, [](Cast c) { return SelfBuff(c, Immute, c.level / 2 + 3, 0); }},
    {Skill_DelayHit, WindUp},
    {Skill_TempShield, Ward},
    {Skill_TempShield2, Bulwark},
    {Skill_Heal, [](Cast c) { return Heal(c, 0.1 * c.level + 0.15); }},
    {Skill_Heal2, [](Cast c) { return Heal(c, 0.1 * c.level + 0.4); }},
    {Skill_Heal3, [](Cast c) { return Heal(c, 0.2 * c.level + 0.6); }},
    {Skill_Sing, Sing},
    {Skill_Defence, Guard},
};

}  // namespace

std::span<const SkillEffect> HeroSupportSkills() { return kSkills; }
