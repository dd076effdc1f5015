#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/constant.h"
#include "core/records/bless.h"
#include "core/records/buff.h"
#include "core/records/record.h"
#include "core/records/skill.h"

// One fighter: the run's hero, a doll or a monster.
struct HeroInDungeon {
    std::string Name;
    double HP = 10;
    double MP = 0;
    double P_ATK = 0;
    double M_ATK = 0;
    double P_DEF = 0;
    double M_DEF = 0;
    double SPE = 0;
    double CRI = 0;    // critical damage multiplier
    double CRI_R = 0;  // critical chance, percent
    double DOG_R = 0;  // dodge chance, percent
    int THREAT = 0;
    double SHE = 0;  // shield
    ElementTag ele_tag = ElementTag::None;
    double H_Lvl = 1;
    double H_exp = 0;
    double H_maxHp = 0;
    double H_maxMp = 0;
    double H_maxShe = 0;
    std::string MonsterID;  // empty for the hero and dolls
    DamageType DmgType = DamageType::Physical;
    double skillfuel = 0;  // a doll's skill gauge, 0 to 100
    double fuel_start = 0;
    double fuel_recov = 0;
    int round = 0;                      // turns taken
    std::vector<Ref<Skill>> skillList;  // may hold empty slots
    std::vector<Ref<Buff>> buffList;
    std::vector<Ref<Bless>> BlessList;

    SAVED_FIELDS(Name, HP, MP, P_ATK, M_ATK, P_DEF, M_DEF, SPE, CRI, CRI_R, DOG_R, THREAT, SHE, ele_tag, H_Lvl, H_exp,
                 H_maxHp, H_maxMp, H_maxShe, MonsterID, DmgType, skillfuel, fuel_start, fuel_recov, round, skillList,
                 buffList, BlessList);

    // The most recently added effect of this kind, or null.
    Ref<Buff> GetBuffWithID(BuffType id) const;
    Ref<Skill> GetSkillWithID(SkillType id) const;
    Ref<Bless> GetBless(std::string_view id) const;
    // How many times the blessing is held.
    int CheckBless(std::string_view id) const;

    bool IsSound() const { return AllPresent(buffList) && AllPresent(BlessList); }
};
