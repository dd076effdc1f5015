// What every effect is handed, and the steps that effects are made of.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/action.h"
#include "battle/battle_view.h"

/// An action about to take effect: paid for, aimed, and with the giver's attack values as they stood at its start.
struct Cast {
    Ref<BattleEvent> event;
    Fighter giver;
    ActionOrigin origin = ActionOrigin::Turn;
    double physical = 0;
    double magic = 0;
    DamageType type = DamageType::Physical;
    ElementTag element = ElementTag::None;
    /// The skill's level; 0 for an action with no skill.
    int level = 0;

    Fighter Target() const { return event->takers->front(); }
    /// What the skill's buffs are called, and how they are described.
    std::string BuffName() const;
    std::string BuffDes() const;

    void Hit(const Fighter& taker, double damage) const;
    /// Gives the giver a buff that bears the skill's name and description.
    Ref<Buff> Empower(BuffType kind, int rounds, double num) const;
    /// Gives the giver a hidden on-hit buff for this turn, which its hits turn into a status.
    void Imbue(BuffType kind, double num) const;

    /// Heals the giver and shows it; returns the amount.
    double HealGiver(double amount) const;

    /// Settles a kill of the target.
    void CheckTarget() const;
    /// Settles the kills among all monsters.
    void CheckMonsters() const;
};

/// The monsters in their slots, living or not; likewise the hero and the dolls.
std::vector<Fighter> Monsters();
std::vector<Fighter> Party();

/// Physical damage that is nobody's hit: it cannot be dodged and sets nothing off. Its number is shown with its cause.
void Blast(const Fighter& unit, double damage, std::string_view cause_key);

/// Plays an animation on a unit and waits a beat.
Sequence Flourish(Fighter unit, FighterAnim anim = FighterAnim::Buff);

/// Plays a particle effect and waits until it is over.
Sequence PlayEffect(SkillEffectPlay play);
Sequence PlayEffectOn(Fighter target, std::string_view name);
Sequence PlayEffectOverMonsters(std::string_view name, float seconds = 1);

/// Hits the target, waits a beat and settles a kill.
Sequence Strike(Cast cast, double damage);
/// The same, once a particle effect has played on the target.
Sequence StrikeAfterEffect(Cast cast, std::string_view effect, double damage);
