// How heroes, dolls and equipment are seen to gain a level or a star. The records have changed before any of these
// starts.
#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/ref.h"
#include "engine/scene/node.h"
#include "engine/time/sequence.h"

/// A level as the growth panels write it.
std::string LevelText(int level);

namespace ViewHome {

/// The colour that a row's "Icon" takes when its number has grown.
inline constexpr Color kGrownRowMark = Color::Hex(0xF050F0);

/// Sets the next level's number alight, lights the rows of "nextStatus", slides the number over the old one and runs
/// `power_change`. `win` holds the kit's LevelStep as "title", and NextRows; `lv` is the level just reached. Taps are
/// blocked until the number slides.
void LvUpAnimationStart(const Node& win, int lv, const Action& power_change);

/// Flashes the row's `glow`, which then goes on shimmering until its sequences are stopped.
Sequence LvUpNextAnimation(Node row, Node glow);
/// Shows the children of `rows` in turn, each with a flash of its "bg".
Sequence StarUpBGAnimation(Node rows);
/// Lights the stars from index `first` until `starnum` are lit.
Sequence StarAnimation(Node stars, int first, int starnum);
/// For a panel with no overlay: flashes the rows of "nextStatus", lights the newest of "title/Stars" and closes `win`.
/// Taps are blocked meanwhile.
void NewStarAnimation(const Node& win, int starnum);

}  // namespace ViewHome
