// Carrying out one action: a blow, a skill, a flight, an item or a reaction.
#pragma once

#include <string_view>

#include "battle/battle_state.h"

/// The messages of battle events that are not the name of a skill.
namespace BattleMsg {
inline constexpr char kAttack[] = "attack";
inline constexpr char kFlee[] = "flee";
/// `num` is the damage to every monster.
inline constexpr char kDeathExplode[] = "DeathExplode";
/// The recoil of an all-in blow, and the part of it that is thrown back at the target.
inline constexpr char kReflectDamage[] = "ReflectDamage";
inline constexpr char kReReflect[] = "Re-Reflect";
/// `num` is the share of the giver's maximum HP to heal.
inline constexpr char kHealShare[] = "get_HP_per";
/// `num` is the (negative) share of each monster's maximum HP to add.
inline constexpr char kHurtMonstersShare[] = "monster_hp_per";
/// `num` multiplies each monster's defences.
inline constexpr char kCutMonsterDefence[] = "monster_def_per";
}  // namespace BattleMsg

enum class ActionOrigin {
    Turn,    ///< the turn of a doll or a monster: its statuses act first and its buffs count down afterwards
    Player,  ///< a card that the player chose
    Return,  ///< a queued event, auto battle's choice or an item
};

Ref<BattleEvent> MakeBattleEvent(Fighter giver, std::string_view msg, double num = 0);
/// An event at the same targets as `origin`: when either is aimed anew, so is the other.
Ref<BattleEvent> MakeFollowUp(const BattleEvent& origin, std::string_view msg, double num = 0);
/// The event that uses `skill`.
Ref<BattleEvent> MakeSkillEvent(Fighter giver, Ref<Skill> skill);

namespace GameManager {

/// Starts the action after `wait_seconds`. When it is over it calls the scheduler, unless the party has fled.
void ActionActivator(Ref<BattleEvent> event, ActionOrigin origin, double wait_seconds = 0);

}  // namespace GameManager
