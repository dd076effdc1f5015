// The arithmetic of a fight: attack values, and changes of health, mana and attributes.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "battle/battle_state.h"

/// A doll's skill gauge is full at this.
inline constexpr double kMaxFuel = 100;

/// Fills a doll's gauge by `amount`, as far as it goes.
void AddFuel(HeroInDungeon& doll, double amount);
/// Brings each of the unit's skills so many rounds nearer to being ready.
void CoolSkillsDown(HeroInDungeon& unit, int rounds);
/// Heals the unit and shows by how much; returns that amount.
double HealAndShow(const Fighter& unit, double amount);

namespace GameManager {

/// A unit's attack values with its buffs counted in, rounded down.
double Battle_GetPhysicAtt(const HeroInDungeon& unit);
double Battle_GetMagicAtt(const HeroInDungeon& unit);

/// Heals (positive) or hurts (negative). Physical and magical harm goes through guards, element, defence and shield,
/// and always leaves at least 1. Returns the change, rounded down but not limited to what the taker had to lose or
/// gain. Works outside a fight too.
double Battle_ChangeHP(const Fighter& taker, double amount, DamageType type = DamageType::True,
                       ElementTag element = ElementTag::None, const Fighter& giver = nullptr);

/// Returns the amount, rounded down.
double Battle_ChangeMP(HeroInDungeon& taker, double amount);

/// How far a change moved each statistic, by StatType, so that it can be taken back.
using StatGains = std::vector<double>;

/// Moves the combat statistics by what so many points of an attribute are worth to them, without the base a figure
/// starts from; the maxima of HP and MP stay. Dodge and critical chance go no higher than 100 and no lower than 0.
/// Returns how far each statistic moved, for taking the change back.
StatGains Battle_ChangeAttr(HeroInDungeon& unit, AttrType attribute, double points);
/// Does that for `factor` times every attribute of the weapons worn in the run.
StatGains Battle_ChangeWeaponAttrs(HeroInDungeon& unit, double factor);
/// Moves each statistic back by what a change gave it.
void Battle_TakeBackGains(HeroInDungeon& unit, const StatGains& gains);
/// The record of a change made to a few statistics directly: each of them and how far it moved.
StatGains GainsOf(std::initializer_list<std::pair<StatType, double>> moves);

/// Starts the cooldown and pays the mana, a doll's fuel, and the scroll of a skill that the hero does not know.
void Battle_SkillCost(const Ref<Skill>& skill, const Fighter& giver);

}  // namespace GameManager
