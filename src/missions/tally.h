#pragma once

#include <string>

#include "core/records/dictionary.h"

/// The count of each goal by id: absent before the first event, never above what is required, `kClaimed` once paid.
using Tally = Dictionary<double>;

inline constexpr double kClaimed = -1;

/// Watching a video triples the reward of an achievement or a routine.
constexpr int RewardFactor(bool watched_ad) { return watched_ad ? 3 : 1; }

/// Counts `amount` toward a goal that is still open. True when that completes it.
bool CountToward(Tally& tally, const std::string& id, double amount, double required);
/// Whether the goal's reward is waiting.
bool IsComplete(const Tally& tally, const std::string& id, double required);
