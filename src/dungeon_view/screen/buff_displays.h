// The ways of showing a fighter's buffs. Buffs of one kind count as one.
#pragma once

#include <functional>
#include <string>

#include "core/records/hero_in_dungeon.h"
#include "engine/scene/node.h"

namespace ViewDungeon {

/// A row of icons in "Viewport/Content" of `scroll`.
void Refresh_Buffs_icon(const Node& scroll, const HeroInDungeon& hero);
/// Names and rounds left. The content's first two children are the samples of a helpful and a harmful buff.
void Refresh_Buffs_txt(const Node& scroll, const HeroInDungeon& hero);
/// Ice, flames and stars on the monster's slot `actor`.
void Refresh_Buffs_Effect(const Node& actor, const HeroInDungeon& hero);

/// A buff's name, description and rounds left, as the pages of the hero and the dolls list them.
std::string FullBuffLine(const Buff& buff, const std::string& rounds);
/// Fills the "BuffView" of a detail page with a line for each buff, given its rounds left as text.
void ListBuffs(const Node& view, const HeroInDungeon& fighter,
               const std::function<std::string(const Buff&, const std::string& rounds)>& describe);

}  // namespace ViewDungeon
