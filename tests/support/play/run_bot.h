#pragma once

#include <optional>

#include "support/play/driver.h"

/// How long a bot lets the game move between its acts, as a quick player would.
inline constexpr double kBotPause = 0.35;
/// The bed on the home page, which leads into the dreams.
inline constexpr char kBed[] = "HomePage/bg/HomeBtn-Middle/sleep";

/// Plays the open run to its end and comes home. With none open, it first enters that dream, by its number on the map,
/// or else the newest open dream that it has the energy for, waiting if need be. It reads the records to decide, but
/// acts only by taps and swipes, and fails the step wherever a player would be stuck.
void PlayRun(Driver& driver, std::optional<int> dream = std::nullopt);
