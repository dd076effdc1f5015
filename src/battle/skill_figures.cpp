#include "battle/skill_figures.h"

#include <algorithm>

#include "engine/base/format.h"

namespace {

using enum SkillType;

struct Figure {
    double per_level = 0;
    double base = 0;

    double At(int level) const { return per_level * level + base; }
};

struct SkillFigures {
    SkillType skill;
    Figure first;
    Figure second = {};
};

// Mostly percentages. These are what the player is told; what a skill does is settled in skills/.
constexpr SkillFigures kFigures[] = {
    {Skill_FireBall, {100, 300}},
    {Skill_HeavyHit, {80, 220}},
    {Skill_DelayHit, {150, 750}},
    {Skill_Slash_M, {100, 700}},
    {Skill_SuckHit, {60, 240}},
    {Skill_HeavyHit3, {50, 350}},
    {Skill_Dex200, {20, 180}},
    {Skill_Slash, {30, 170}},
    {Skill_Battlecry, {20, 80}},
    {Skill_TempShield, {5, 45}},
    {Skill_Heal, {10, 15}},
    {Skill_Vit100, {20, 80}},
    {Skill_WeaponHeat, {50, 150}},
    {Skill_SanRecover, {1, 1}},
    {Skill_Immute, {0.5, 1.5}},
    {Skill_AllAttr150, {40, 110}},
    {Skill_HeavyHit4, {100, 300}},
    {Skill_BurningHit, {80, 200}},
    {Skill_FreezeHit, {100, 700}},
    {Skill_Heal2, {10, 40}},
    {Skill_Sing, {10, 40}},
    {Skill_Spi100, {20, 80}},
    {Skill_TempShield2, {50, 50}},
    {Skill_SuckHit2, {60, 140}},
    {Skill_SlashStun, {40, 360}},
    {Skill_HeavyHit2, {100, 900}},
    {Skill_Battlecry2, {10, 90}},
    {Skill_Dex100, {20, 80}},
    {Skill_Heal3, {20, 60}},
    {Skill_SlashStun2, {80, 920}},
    {Skill_Spi400, {50, 350}},
    {Skill_Wind, {50, 450}},
    {Skill_Water, {50, 450}},
    {Skill_Fire, {50, 450}},
    {Skill_PhAtk, {70, 630}},
    {Skill_SpiMP, {20, 80}},
    {Skill_StrCD, {20, 80}},
    {Skill_HelHP, {20, 80}},
    {Skill_DualWeapon, {2, 8}},
    {Skill_Speed, {2, 8}},
    {Skill_Boost, {5, 5}},
    {Skill_WeaponMaster, {2, 8}},
    {Skill_EquipMaster, {4, 16}},
    {Skill_MAttack, {2, 8}},
    {Skill_AOE, {1, 4}},
    {Skill_Pressure, {1, 9}},
    {Skill_StatusUp, {1, 9}},
    {Skill_HPAdd, {2, 8}},
    {Skill_MPAdd, {4, 16}},
    {Skill_PATKAdd, {2, 8}},
    {Skill_MATKAdd, {2, 8}},
    {Skill_PDEFAdd, {2, 8}},
    {Skill_MDEFAdd, {2, 8}},
    {Skill_SPEAdd, {4, 16}},
    {Skill_DOGAdd, {2, 8}},
    {Skill_CRIAdd, {4, 16}},
    {Skill_CRIRAdd, {2, 8}},
    {Skill_BigHit, {15, 140}},
    {Skill_MonHeal, {5, 20}},
    {Skill_WeakPhAtk, {5, 20}},
    {Skill_WeakMegAtk, {5, 20}},
    {Skill_WeakAtk, {5, 10}},
    {Skill_WeakPhDef, {5, 20}},
    {Skill_WeakMegDef, {5, 20}},
    {Skill_WeakSpeed, {5, 10}},
    {Skill_Dizzy, {15, 140}},
    {Skill_MonBurnHit, {15, 140}},
    {Skill_MonFreezeHit, {15, 140}},
    {Skill_Poison, {15, 140}},
    {Skill_Nug, {1, 9}},
    {Skill_Yeb, {1, 9}},
    {Skill_Abhoth, {-1, 6}},
    {Skill_AbhothSon, {20, 180}, {1, 9}},
    {Skill_Cthugha, {1, 14}, {3, 27}},
    {Skill_Nya1, {1, 1}, {25, 25}},
    {Skill_Nya2, {1, 3}, {15, 45}},
    {Skill_MonBuff6, {1, 1}},
    {DollSkill_0, {2, 8}},
    {DollSkill_1, {40, 160}},
    {DollSkill_2, {2, 8}},
    {DollSkill_3, {2, 8}},
    {DollSkill_4, {5, 15}},
    {DollSkill_5, {5, 15}, {1, 5}},
    {DollSkill_6, {18, 54}, {5, 25}},
    {DollSkill_7, {10, 40}},
    {DollSkill_8, {40, 160}, {10, 30}},
    {DollSkill_9, {7, 30}, {15, 100}},
    {DollSkill_10, {30, 200}, {2, 10}},
    {DollSkill_11, {30, 200}, {5, 30}},
};

}  // namespace

std::string FillSkillFigures(const std::string& text, SkillType skill, int level) {
    const auto* figures = std::ranges::find(kFigures, skill, &SkillFigures::skill);
    if (figures == std::end(kFigures)) return text;
    return Format(text, figures->first.At(level), figures->second.At(level));
}
