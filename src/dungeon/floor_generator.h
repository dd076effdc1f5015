#pragma once

#include <string>

namespace DungeonManager {

/// Replaces the run's floor by a new one and puts the player in its centre. The rooms form a tree with one boss and
/// the exit behind it; a wave dream's floor is a single wave room. Uses up the hero's gift, if it is still noted.
void InitLevel(const std::string& dream_id);

}  // namespace DungeonManager
