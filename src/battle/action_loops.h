// The table of what monsters do, turn after turn. An entry is "attack", or a skill and its level: "Skill_Poison/2".
#pragma once

#include <string>
#include <vector>

#include "core/records/hero_in_dungeon.h"

namespace ActLoopManager {

void Init();

/// Never empty: a loop that the table lacks or leaves blank is one plain attack.
const std::vector<std::string>& GetActionLoop(const std::string& loop_id);
/// The entry that a monster plays on its next turn.
const std::string& GetNextAction(const HeroInDungeon& monster);

/// A new record of an entry's skill, at the entry's level; null for a plain attack.
Ref<Skill> GetActionSkill(const std::string& entry);
std::string GetActionName(const std::string& entry);
/// The loop's skills, each once, as it first appears.
std::vector<Ref<Skill>> GetListofSkill(const std::string& loop_id);

}  // namespace ActLoopManager
