// Buying and selling sanity during a run. Every trade tells its outcome, or why it is refused, in a toast.
#pragma once

#include "engine/base/ref.h"

struct Trade {
    int pays;
    int gets;
};

/// Sanity for a percentage of the hero's maximum health.
inline constexpr Trade kSanityForHealth = {5, 20};
inline constexpr Trade kGemsForSanity = {30, 20};
/// Gems for the last-minute sanity of a hero who has run out.
inline constexpr Trade kSanityRescue = {20, 5};
inline constexpr int kSanityForVideo = 10;

namespace GameManager {

// These two share the run's `kSanityExchanges`.
void Exchange_san_hp(int fromSan, int toHp);
void Exchange_gem_san(int fromDia, int toSan);

/// Asks whether to watch one of the day's videos for sanity. Only a watched one calls `on_refilled`.
void OfferSanityVideo(Action on_refilled);

bool CanBuySanityRescue();
/// Makes one of the day's purchases for a hero with no sanity left, who may then walk on.
bool BuySanityRescue();

}  // namespace GameManager
