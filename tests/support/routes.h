// How the bots find their way across a floor.
#pragma once

#include <optional>

/// Sanity kept in hand on a detour, for steps that blessings have made dearer.
inline constexpr int kSpareSanity = 4;

/// The direction of the next step: to the stairs, or with `explores` first to the unseen rooms that the sanity allows.
/// Nothing when the goal is the current room, and on a floor without stairs.
std::optional<int> ChooseStep(bool explores);
