// Whom a fighter aims at. Monsters go for whoever has hurt them or healed the most.
#pragma once

#include <span>

#include "battle/battle_state.h"

enum class TargetSearch {
    Live,      ///< any living unit, all equally likely
    Empty,     ///< the first empty slot
    ByThreat,  ///< a living unit, drawn by threat
};

namespace GameManager {

/// Credits a hero or a doll with damage dealt and healing done, both positive.
void UpdateThreat(const Fighter& giver, double damage, double heal);
/// The whole party's threat fades after a monster's action.
void DecreaseThreat();
int GetThreatFactorByCareer(int career);

/// 0 for an empty slot or a fallen fighter.
int GetHeroThreat(int slot);
/// Whether this slot holds so much of the party's threat that it is marked.
bool IfAggro(int slot);

/// A slot's index, or kNoSlot when none qualifies.
int Battle_GetATargetIndex(std::span<const Fighter> slots, TargetSearch search);
/// The unit in that slot, or null.
Fighter Battle_GetATarget(std::span<const Fighter> slots, TargetSearch search);

}  // namespace GameManager
