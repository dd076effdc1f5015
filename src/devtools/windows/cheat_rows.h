#pragma once

#include <functional>
#include <span>

#include "engine/scene/node.h"

/// What the buttons "1", "5", "10" and "m" of a level-up panel add.
inline constexpr int kCheatLevels[] = {1, 5, 10, 1000};

/// Shows the panel's row "debug" while the developer mode is on. Its buttons run the cheat with the values, in order.
void BindCheatRow(const Node& panel, std::span<const int> values, const std::function<void(int)>& cheat);
