// Two other views of the action bar's cards, for a hero with more skills than the bar shows at once.
#pragma once

#include <vector>

#include "core/records/battle_event.h"

namespace ViewDungeon {

/// The wheel, in the bar's place. A tap arms a card, and a second one explains it.
void ShowSkillCards(const std::vector<SkillCard>& cards);
/// The list, with every card's description.
void Setup_skill_list(const std::vector<SkillCard>& cards);

}  // namespace ViewDungeon
