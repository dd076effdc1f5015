// Marks what the player could do next. Each check recomputes its dots from the records; any window may run it.
#pragma once

#include <vector>

namespace ViewHome {

/// A dot for each cat food held, and the hint in the cat's close-up.
void Cat_check_reddot();
/// Whether enough clips are held to summon a new doll.
void CheckDollReddot();
/// Whether enough clips are held to unlock one of the first heroes.
void CheckHeroClipReddot();
/// A dot for each body slot whose piece can be raised or bettered. Returns a slot for every piece in the bag that would
/// better it, in bag order.
std::vector<int> Check_equip_reddot();

/// All the dots that a showing of the home page brings up to date.
void CheckHomeReddots();

}  // namespace ViewHome
