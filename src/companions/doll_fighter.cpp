/*
 * Builds the fighter that stands for a doll in a run, and grows it when levels are gained there.
 * FighterOf works in a fixed order: stats, skill, favour, then current HP, which is filled from
 * the maximum that favour may have raised. DollinDungeon and Get_power_index both go through it,
 * so the index rates the same numbers that would fight. Those numbers include a share of the
 * current hero's totals, so they shift when the hero's do.
 */
#include "companions/doll_fighter.h"

#include <cmath>

#include "battle/skill_catalogue.h"
#include "companions/dolls.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"

namespace DollManager {
namespace {

/// A doll starts as if it had grown this many levels already.
constexpr double kHeadStart = 20;
// Single precision on purpose: it decides how some halves round.
constexpr float kShareOfHeroHp = 0.4f;
constexpr float kShareOfHeroAttack = 0.2f;
constexpr double kSturdyFactor = 1.1;

void SetStats(HeroInDungeon& fighter, const Doll& doll, const DollRow& row) {
    const double stars = doll.star + 1;
    // The star counts squared: star 0 multiplies by 1, star 1 by 4, star 2 by 9. A level 10 doll
    // at star 2 thus has nine times the stat's value at step 30. The hero's share is added
    // afterwards and is not multiplied.
    const auto own = [&](const Growth& stat) { return stat.At(doll.lvl + kHeadStart) * (stars * stars); };
    const auto hero = [](StatType stat) { return DataManager::GetStatusNumTotal(stat, false); };

    fighter.H_maxHp = Round(own(row.max_hp) + kShareOfHeroHp * hero(StatType::Max_HP));
    fighter.P_ATK = Round(own(row.physical_attack) + kShareOfHeroAttack * hero(StatType::P_ATK));
    fighter.M_ATK = Round(own(row.magic_attack) + kShareOfHeroAttack * hero(StatType::M_ATK));
    fighter.P_DEF = Round(own(row.physical_defence));
    fighter.M_DEF = Round(own(row.magic_defence));
    fighter.SPE = Round(own(row.speed));
    // A curve that flattens out: a dodge value of 0 gives 5, 100 gives 20, and no value reaches
    // 35.
    fighter.DOG_R = Round(35 - 3000 / (100 + own(row.dodge)), 2);
}

void TeachSkill(HeroInDungeon& fighter, const Doll& doll, const std::string& skill_id) {
    const Ref<Skill> skill = SkillManager::GetSkillByID(skill_id);
    if (!skill) return;
    skill->level = doll.skill_lvl;
    // Levels above the first each add the cooldown to the cost: a cooldown of 3 at skill level 4
    // adds 9.
    skill->mpCost += skill->coolDownTime * (doll.skill_lvl - 1);
    fighter.skillList.push_back(skill);
    fighter.fuel_start = Get_start_fuel(doll);
    fighter.fuel_recov = GetFuelrecover(doll);
}

void ApplyFavour(HeroInDungeon& fighter, const Doll& doll) {
    const float share = static_cast<float>(doll.favour) / static_cast<float>(GetMaxFavour(doll.ID));
    const int stages = ToInt(share * kFavourStages);
    // The second bound holds the loop to the stages that exist, even if favour exceeds its
    // maximum. At 4800 of 12000 the share is 0.4, so two stages are checked; if both are sturdy,
    // 1000 HP becomes 1100 and then 1210.
    for (int stage = 0; stage < stages && stage < kFavourStages; ++stage) {
        if (FavourRaisesHp(doll.ID, stage)) fighter.H_maxHp = Round(fighter.H_maxHp * kSturdyFactor);
    }
}

HeroInDungeon FighterOf(const Doll& doll) {
    const DollRow& row = dataDict()[doll.ID];
    HeroInDungeon fighter;
    fighter.Name = doll.ID;
    fighter.DmgType = row.damage_type;
    fighter.ele_tag = row.element;
    SetStats(fighter, doll, row);
    if (!row.skill.empty()) TeachSkill(fighter, doll, row.skill);
    ApplyFavour(fighter, doll);
    fighter.HP = fighter.H_maxHp;
    return fighter;
}

}  // namespace

Ref<HeroInDungeon> DollinDungeon(const Ref<Doll>& doll) {
    return doll ? New<HeroInDungeon>(FighterOf(*doll)) : nullptr;
}

void LvlupInDungeon(HeroInDungeon& fighter, int levels) {
    // FighterOf stores the doll's id as the name, which is how a doll is told from other fighters
    // here.
    const DollRow* row = dataDict().Find(fighter.Name);
    if (!row) return;

    // Rounded down on each call, so a step of 2.5 yields 2 for one level but 5 for two levels at
    // once.
    const auto gain = [levels](const Growth& stat) { return std::floor(stat.per_step * levels); };
    fighter.H_maxHp += gain(row->max_hp);
    // A fallen doll must not be revived by a level-up, so only its maximum rises.
    if (fighter.HP > 0) fighter.HP += gain(row->max_hp);
    fighter.P_ATK += gain(row->physical_attack);
    fighter.M_ATK += gain(row->magic_attack);
    fighter.P_DEF += gain(row->physical_defence);
    fighter.M_DEF += gain(row->magic_defence);
    fighter.SPE += gain(row->speed);
    fighter.DOG_R = Round(fighter.DOG_R + row->dodge.per_step * levels, 2);
}

double Get_power_index(const Doll& doll) {
    // The hero's formula, without the mana, shield and critical hits that no doll has.
    const HeroInDungeon fighter = FighterOf(doll);
    const double arms = fighter.P_ATK + fighter.M_ATK + fighter.P_DEF + fighter.M_DEF;
    return std::floor((fighter.SPE + fighter.H_maxHp * arms) * (1 + fighter.DOG_R / 100) / 1600);
}

}  // namespace DollManager
