/*
 * Chooses the hero's action when the player does not. AutoBattle closes the choice of cards and
 * starts the first action that fits: a heal at low HP, then an attack or self-buff from the hero's
 * skills, then the first scroll, then a plain blow. Skills are tried in the order of the hero's
 * list, not by strength.
 */
#include <algorithm>

#include "battle/action.h"
#include "battle/hero_turn.h"
#include "battle/skill_catalogue.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"

namespace GameManager {
namespace {

using enum SkillType;

// Auto battle leaves every other skill to the player.
constexpr SkillType kDamageSkills[] = {
    Skill_FireBall,  Skill_HeavyHit,  Skill_Slash_M,    Skill_SuckHit,   Skill_HeavyHit3,
    Skill_Slash,     Skill_HeavyHit4, Skill_BurningHit, Skill_FreezeHit, Skill_SuckHit2,
    Skill_SlashStun, Skill_HeavyHit2, Skill_SlashStun2,
};
constexpr SkillType kHealSkills[] = {Skill_Heal, Skill_Heal2, Skill_Sing, Skill_Heal3};
constexpr SkillType kSelfBuffSkills[] = {
    Skill_DelayHit, Skill_Stun,        Skill_Dex200,     Skill_Battlecry, Skill_TempShield,
    Skill_Vit100,   Skill_WeaponHeat,  Skill_SanRecover, Skill_Immute,    Skill_AllAttr150,
    Skill_Spi100,   Skill_TempShield2, Skill_Battlecry2, Skill_Dex100,    Skill_Spi400,
};

constexpr double kHealAtShare = 0.5;
constexpr int kTurnsBetweenSelfBuffs = 3;

bool IsReady(const Fighter& hero, const Ref<Skill>& skill, std::span<const SkillType> family) {
    return skill && std::ranges::count(family, skill->id) > 0 && Battle_CanLauchSkill(*hero, *skill);
}

// Null when the skill is neither an attack nor a self-buff that can be used now.
Ref<BattleEvent> TryOffence(const Fighter& hero, const Ref<Skill>& skill) {
    if (IsReady(hero, skill, kDamageSkills)) return MakeSkillEvent(hero, skill);
    if (battle().buffSkillCoolDown > 0 || !IsReady(hero, skill, kSelfBuffSkills)) return nullptr;
    // AutoBattle lowers this before each choice: after a buff it reads 2, then 1, and at 0 on the
    // third automatic turn a buff is allowed again.
    battle().buffSkillCoolDown = kTurnsBetweenSelfBuffs;
    return MakeSkillEvent(hero, skill);
}

// Only the first scroll of the bag is ever considered.
Ref<Skill> FirstScrollSkill() {
    const std::vector<Ref<Item>> scrolls = DungeonManager::GetScrollSkills();
    return scrolls.empty() ? nullptr : SkillManager::GetSkillByID(scrolls.front()->id);
}

Ref<BattleEvent> ChooseAction(const Fighter& hero) {
    // Exactly half counts as low: at 50 of 100 HP the hero heals. With no heal ready, the choice
    // goes on to the attacks below.
    if (hero->HP <= kHealAtShare * hero->H_maxHp) {
        for (const Ref<Skill>& skill : hero->skillList) {
            if (IsReady(hero, skill, kHealSkills)) return MakeSkillEvent(hero, skill);
        }
    }
    for (const Ref<Skill>& skill : hero->skillList) {
        if (Ref<BattleEvent> event = TryOffence(hero, skill)) return event;
    }
    // A healing scroll is passed over here, since TryOffence accepts only attacks and self-buffs.
    if (Ref<BattleEvent> event = TryOffence(hero, FirstScrollSkill())) return event;
    return MakeBattleEvent(hero, BattleMsg::kAttack);
}

}  // namespace

void AutoBattle() {
    CloseHeroChoice();
    // May fall below 0, which means the same as 0 to TryOffence.
    --battle().buffSkillCoolDown;
    ActionActivator(ChooseAction(DungeonManager::data().hero), ActionOrigin::Return);
}

}  // namespace GameManager
