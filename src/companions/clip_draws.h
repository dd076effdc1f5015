// Orvulan's lottery: gems for random clips of heroes or dolls.
#pragma once

#include <vector>

#include "core/records/item.h"
#include "engine/base/ref.h"

namespace ClipDraws {

inline constexpr int kCatLevel = 5;
inline constexpr int kGemsPerClip = 300;
inline constexpr int kBigDraw = 10;

enum class Kind { Hero, Doll };

/// Pays for `count` clips, puts them in the bag and saves. Empty, after a toast, when the gems are short.
/// It is counted, and a doll draw feeds the mission and carries the clips of the first doll while those are needed.
std::vector<Ref<Item>> Draw(Kind kind, int count);
/// A draw repeated from its result page: the same price, but no count, mission or bonus.
std::vector<Ref<Item>> DrawAgain(Kind kind, int count);

}  // namespace ClipDraws
