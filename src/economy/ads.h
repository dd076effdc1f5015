// Rewarded videos, and the two gifts that cost nothing else.
#pragma once

#include <functional>

namespace GameManager {

/// Asks for a video. Only the latest request is answered. With no connection it says so, calls neither action
/// and returns false.
bool ShowRewardAd(std::function<void()> on_success, std::function<void()> on_fail = {});

inline constexpr int kLeastFreeGems = 20;
inline constexpr int kMostFreeGems = 300;
/// Mostly little more than the least; one roll in a hundred is a windfall.
int RollFreeGems();
/// Pays the promo bar's free gems and rests its button for `seconds`.
void FreeDiamond(int gems, int seconds);

/// Whether the black market's gift can be had again. The very first question starts the wait.
bool MarketGiftIsReady();
/// Gives the black market's gift after a video, or says that it is too soon.
void Get_market_free_item();

}  // namespace GameManager

/// What the free gems ask of the home page.
class PromoBarView {
public:
    virtual ~PromoBarView() = default;

    /// Disables the gem button and counts down on it, in welfare slot 0.
    virtual void RestGemButton(int /*seconds*/) {}
};
