#include "battle/damage.h"

#include <algorithm>
#include <cmath>

#include "battle/action.h"
#include "battle/buffs.h"
#include "battle/chance.h"
#include "battle/show.h"
#include "battle/skill_catalogue.h"
#include "core/game_data.h"
#include "core/language.h"
#include "devtools/debug_flags.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "heroes/equip_generation.h"
#include "heroes/hero_stats.h"

namespace GameManager {
namespace {

constexpr double kElementBonus = 1.5;
constexpr int kCoinsPerHurt = 50;
constexpr int kMostCoinsFromHurt = 1000;
constexpr double kFuryBelow = 0.4;
constexpr double kFuryFactor = 2;
constexpr double kSecondFormBelow = 0.66;
constexpr double kThirdFormBelow = 0.33;
constexpr int kSkillMasterPayChance = 30;
constexpr int kWeaponSlots = 2;

// The statistics that attribute points move; the maxima of HP and MP are not among them.
constexpr std::pair<StatType, double HeroInDungeon::*> kAttributeStatistics[] = {
    {StatType::P_ATK, &HeroInDungeon::P_ATK}, {StatType::M_ATK, &HeroInDungeon::M_ATK},
    {StatType::P_DEF, &HeroInDungeon::P_DEF}, {StatType::M_DEF, &HeroInDungeon::M_DEF},
    {StatType::SPE, &HeroInDungeon::SPE},     {StatType::DOG_R, &HeroInDungeon::DOG_R},
    {StatType::CRI, &HeroInDungeon::CRI},     {StatType::CRI_R, &HeroInDungeon::CRI_R},
};

// Dodge and critical chance are percentages: a raise stops at a certainty and a fall at none, and a figure that is
// already past the bound it heads for stays where it is.
double Moved(StatType stat, double figure, double change) {
    constexpr double kCertain = 100;
    if (stat != StatType::DOG_R && stat != StatType::CRI_R) return figure + change;
    if (change >= 0) return std::max(figure, std::min(figure + change, kCertain));
    return std::min(figure, std::max(figure + change, 0.0));
}

// Each statistic moves by what the points are worth to it. What it really moved is kept, not what was asked: a bound
// may have cut the move short, and the difference holds the rounding of the sum, so that taking it back lands on
// the figure it started from. That is exact to the last bit whenever the move is no larger than the figure.
StatGains MoveStatistics(HeroInDungeon& unit, const Attributes& points) {
    StatGains gains(EnumCount<StatType>());
    for (const auto& [stat, field] : kAttributeStatistics) {
        const double before = unit.*field;
        unit.*field = Moved(stat, before, DataManager::GetStatusShare(stat, points));
        gains[static_cast<size_t>(stat)] = unit.*field - before;
    }
    return gains;
}

double AttackFactor(const Buff& buff, DamageType type) {
    using enum BuffType;
    switch (buff.id) {
        case FuryBless:
        case DmgInc:
        case DmgDec: return buff.num;
        case HeavyATK:
        case PDmgInc:
        case PDmgDec: return type == DamageType::Physical ? buff.num : 1;
        case MDmgInc:
        case MDmgDec: return type == DamageType::Magical ? buff.num : 1;
        // The battle cries swell as their rounds run out.
        case ReInATK: return 5 - buff.roundsLeft;
        case ReInATK2: return buff.roundsLeft == 1 ? 6 : 5 - buff.roundsLeft;
        default: return 1;
    }
}

double BuffedAttack(const HeroInDungeon& unit, double attack, DamageType type) {
    // The hero's pressure weighs on the whole battlefield: monsters hit harder too.
    if (const Ref<Skill> pressure = DataManager::GetCurHeroSkill(SkillType::Skill_Pressure)) {
        attack *= 1.09 + 0.01 * pressure->level;
    }
    for (const Ref<Buff>& buff : unit.buffList) attack *= AttackFactor(*buff, type);
    return attack;
}

// Harm is negative throughout.
double Mitigate(const HeroInDungeon& taker, double harm, DamageType type, ElementTag element) {
    if (taker.GetBuffWithID(BuffType::Immute)) harm = 0;
    if (const Ref<Buff> guard = taker.GetBuffWithID(BuffType::Defence)) harm *= guard->num;
    if (const Ref<Buff> guard = taker.GetBuffWithID(BuffType::DefenceByValue)) harm = std::min(harm + guard->num, -1.0);
    if (Constant::If_tag_conflict(taker.ele_tag, element)) harm *= kElementBonus;
    return std::min(-1.0, harm + (type == DamageType::Physical ? taker.P_DEF : taker.M_DEF));
}

void PayCoinsForHurt(const HeroInDungeon& taker) {
    const Ref<Bless> bless = taker.GetBless("Bless_CoinFromHurt");
    if (!bless || bless->num >= kMostCoinsFromHurt) return;
    DungeonManager::data().D_coins += kCoinsPerHurt;
    bless->num += kCoinsPerHurt;
}

bool IsShelteredByEscorts(const Fighter& taker) {
    return taker->GetSkillWithID(SkillType::Skill_MonBuff5) &&
           std::ranges::any_of(battle().monstersInBattle,
                               [&](const Fighter& other) { return other != taker && Battle_isAlive(other); });
}

// Returns the harm that gets through.
double AbsorbWithShield(HeroInDungeon& taker, double harm) {
    if (taker.SHE <= 0) return harm;
    const double left = taker.SHE + harm;
    taker.SHE = std::max(left, 0.0);
    return std::min(left, 0.0);
}

void StealLife(const Fighter& giver, double damage) {
    const Ref<Buff> steal = giver->GetBuffWithID(BuffType::SuckDamage);
    if (steal && Triggers(*steal)) HealAndShow(giver, damage * steal->num);
}

void RouseFury(HeroInDungeon& unit) {
    if (unit.HP < kFuryBelow * unit.H_maxHp && unit.CheckBless("Bless_Fury") &&
        !unit.GetBuffWithID(BuffType::FuryBless)) {
        AddBuff(unit, Language::Get("buff_FuryBless"), BuffType::FuryBless, kEndlessRounds, kFuryFactor);
    }
}

void QueueFormChange(const Fighter& unit, SkillType change, double below) {
    if (unit->GetSkillWithID(change) && Battle_isAlive(unit) && unit->HP < below * unit->H_maxHp) {
        battle().eventList.push_back(MakeBattleEvent(unit, EnumName(change)));
    }
}

}  // namespace

double Battle_GetPhysicAtt(const HeroInDungeon& unit) {
    return std::floor(BuffedAttack(unit, unit.P_ATK, DamageType::Physical));
}

double Battle_GetMagicAtt(const HeroInDungeon& unit) {
    double attack = BuffedAttack(unit, unit.M_ATK, DamageType::Magical);
    if (const Ref<Skill> desperation = unit.GetSkillWithID(SkillType::Skill_MonBuff6)) {
        attack += attack * (1 - unit.HP / unit.H_maxHp) * (desperation->level + 1);
    }
    return std::floor(attack);
}

double Battle_ChangeHP(const Fighter& taker, double amount, DamageType type, ElementTag element, const Fighter& giver) {
    if (!taker) return 0;
    const bool resistible = amount < 0 && type != DamageType::True;
    if (resistible) {
        amount = IsShelteredByEscorts(taker) ? 0 : Mitigate(*taker, amount, type, element);
        PayCoinsForHurt(*taker);
    }
    const double change = std::floor(amount);
    taker->HP += resistible ? AbsorbWithShield(*taker, change) : change;
    taker->HP = std::max(0.0, std::min(taker->HP, taker->H_maxHp));
    if (debug().debug_immute) {
        HeroInDungeon& hero = *DungeonManager::data().hero;
        hero.HP = hero.H_maxHp;
    }

    if (change < 0 && giver) StealLife(giver, -change);
    RouseFury(*taker);
    QueueFormChange(taker, SkillType::Skill_MonBuff1, kSecondFormBelow);
    QueueFormChange(taker, SkillType::Skill_MonBuff2, kThirdFormBelow);
    if (change < 0 && IsMonster(taker)) data().damageDeal -= change;
    return change;
}

double Battle_ChangeMP(HeroInDungeon& taker, double amount) {
    const double change = std::floor(amount);
    taker.MP = std::max(0.0, std::min(taker.MP + change, taker.H_maxMp));
    return change;
}

StatGains Battle_ChangeAttr(HeroInDungeon& unit, AttrType attribute, double points) {
    Attributes attributes{};
    attributes[static_cast<size_t>(attribute)] = points;
    return MoveStatistics(unit, attributes);
}

StatGains Battle_ChangeWeaponAttrs(HeroInDungeon& unit, double factor) {
    // All the points at once: one move of each statistic, with one rounding and one bound.
    Attributes attributes{};
    for (int slot = 0; slot < kWeaponSlots; ++slot) {
        const Ref<Equipment>& weapon = DungeonManager::data().D_equipOnBody[slot];
        if (!weapon) continue;
        for (const Attr& attr : EquipManager::GetAttrList(*weapon)) {
            attributes[static_cast<size_t>(attr.id)] += factor * attr.num;
        }
    }
    return MoveStatistics(unit, attributes);
}

void Battle_TakeBackGains(HeroInDungeon& unit, const StatGains& gains) {
    if (std::ssize(gains) != EnumCount<StatType>()) return;
    for (const auto& [stat, field] : kAttributeStatistics) {
        unit.*field = Moved(stat, unit.*field, -gains[static_cast<size_t>(stat)]);
    }
}

StatGains GainsOf(std::initializer_list<std::pair<StatType, double>> moves) {
    StatGains gains(EnumCount<StatType>());
    for (const auto& [stat, move] : moves) gains[static_cast<size_t>(stat)] = move;
    return gains;
}

void Battle_SkillCost(const Ref<Skill>& skill, const Fighter& giver) {
    if (!skill) return;
    const std::string id = EnumName(skill->id);
    skill->coolDownLeft = skill->coolDownTime - (giver->CheckBless("Bless_lessCoolDown") ? 1 : 0);
    if (!giver->CheckBless("Bless_skillMaster") || RollPercent(kSkillMasterPayChance)) giver->MP -= skill->mpCost;
    if (SkillManager::IsDollSkill(id)) giver->skillfuel -= skill->mpCost;

    // The skills of a monster's loop are not in its list either, and must not cost the player a scroll.
    const bool known = std::ranges::find(giver->skillList, skill) != giver->skillList.end();
    if (!known && giver == DungeonManager::data().hero) DungeonManager::RemoveItem(Item(id, 1, ItemType::Scroll, 1));
}

}  // namespace GameManager

void AddFuel(HeroInDungeon& doll, double amount) { doll.skillfuel = std::min(doll.skillfuel + amount, kMaxFuel); }

void CoolSkillsDown(HeroInDungeon& unit, int rounds) {
    for (const Ref<Skill>& skill : unit.skillList) {
        if (skill) skill->coolDownLeft -= rounds;
    }
}

double HealAndShow(const Fighter& unit, double amount) {
    const double healed = GameManager::Battle_ChangeHP(unit, amount);
    ShowHeal(unit, healed);
    return healed;
}
