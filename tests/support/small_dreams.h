#pragma once

/// Loads the saved records, or a fresh game, together with a few small tables of dreams and what they hold:
///
///     Dungeon_0             3 floors of feeble monsters, with "Mon_Boss" on the last
///     Dungeon_1             2 floors of monsters that no hero survives
///     Dungeon_2             3 waves
///     Dungeon_9             50 floors, hard index 2
///     Dungeon_24, _25       the first area, a floor each; _32 and _33 are the fifth
///     Dungeon_39, _45, _-1  places on the map that scale their monsters
void LoadSmallDreams();

/// Kills the game after this frame's save, and starts it again on the same tables.
void RestartWithSmallDreams();
