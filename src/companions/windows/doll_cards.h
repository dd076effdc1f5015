// Fills the kit's doll parts (kit/dolls.xml), so that a doll looks the same in every window.
#pragma once

#include "core/records/doll.h"
#include "core/records/hero_in_dungeon.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"

namespace ViewHome {

/// Shows and fills a DollCard.
void Prepare_Doll_block(const Doll& doll, const Node& card);
/// A DollSkill. With no doll, or one without a skill, it is left blank. Says whether there was a skill.
bool Doll_skill_helper(const Ref<Doll>& doll, const Node& block);
/// The same at the skill's next level.
void Doll_skill_preview(const Ref<Doll>& doll, const Node& block);
/// A DollStats.
void Doll_status_helper(const HeroInDungeon& fighter, const Node& panel);

}  // namespace ViewHome
