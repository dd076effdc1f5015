#pragma once

#include <string>

#include "engine/scene/node.h"
#include "engine/time/sequence.h"

enum class PlayDirection { Forward, Backward };

namespace ViewManager {

/// Shows the sprites "`path` (1)" to "`path` (`frames`)" on the image. Unless it loops, it then runs `on_end` or,
/// without one, hides the image. Start it with `image.Run(...)`.
Sequence newSpritePlayer(std::string path, int frames, Node image, Action on_end, bool loops, double frame_seconds,
                         PlayDirection direction = PlayDirection::Forward);

}  // namespace ViewManager
