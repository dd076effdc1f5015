// Walking a floor, the sanity it costs, and getting away from fights.
#pragma once

inline constexpr int kFleeSanityCost = 3;
/// The starting item with which every flee succeeds.
inline constexpr char kSureFleeItem[] = "Item_DU_30";
inline constexpr double kSureFleeChance = 100;

namespace GameManager {

/// The move lock: while it is false, steps are ignored. Fights, dialogs and rooms that bar the way clear it.
bool& canMove();

/// One step in `dir` (0 towards +y, 1 +x, 2 −y, 3 −x), saved at once. With `flee`, a flee roll comes first, and a
/// lucky one leads back to the room the player came from.
void MoveDungeon(int dir, bool flee = false);

/// Marks the current room as visited, unless it is already visited or done.
void MarkRoomEntered();

/// Ends a fight without a result.
void OneStepBack();

}  // namespace GameManager

namespace DungeonManager {

/// Refuses with a toast when there is too little.
bool SpendSan(int amount);

/// Works out the flee chance against the monsters now set up.
void UpdateRunRate(bool no_flee);
/// One roll against that chance.
bool RollFlee();

}  // namespace DungeonManager
