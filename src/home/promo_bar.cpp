// The banner that drops from the top of the home page, with the day's gifts and the free gems.
#include <utility>

#include "core/language.h"
#include "core/notices.h"
#include "economy/ads.h"
#include "economy/daily_clock.h"
#include "economy/welfare.h"
#include "economy/windows/claim_countdown.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "home/home_page.h"
#include "home/page_parts.h"

namespace ViewHome {
namespace {

constexpr float kDroppedY = -278;
constexpr float kRaisedY = 642;
constexpr float kSlideSeconds = 0.2f;
constexpr int kGemSlot = 0;
constexpr int kGemRestSeconds = 600;

// Held in ScreenState, so that separate calls share it: `resumed` lets the stored countdown be
// picked up once, and `timer` is the countdown that the next one has to stop.
struct GemCountdown {
    bool resumed = false;
    SequenceHandle timer;
};

Node PromoBar() { return HomeRoot().Find("PromoBar"); }

void Slide(bool drop) {
    const Node bar = PromoBar().KillTweens();
    bar.TweenAnchorY(drop ? kDroppedY : kRaisedY, kSlideSeconds).Ease(drop ? Ease::OutBack : Ease::InBack);
    bar.Find("out").SetActive(!drop);
    bar.Find("in").SetActive(drop);
}

void ResumeGemCountdown() {
    // The bar is presented again and again, but only the first call gets past this line: exchange
    // returns the old value, false at first and true from then on.
    if (std::exchange(ScreenState<GemCountdown>().resumed, true)) return;
    const WelfareManager::Data& welfare = WelfareManager::data();
    const std::string& time_left = welfare.Time[kGemSlot];
    // A stored "00:00" has nothing left to count, so the button is not put to rest.
    if (time_left != "00:00") RestGemButton(GameManager::TimeTranlate(time_left, welfare.lastLeftTime));
}

void OfferFreeGems(int gems) {
    GameManager::ShowRewardAd(
        [gems] {
            // The gems are given, and the rest of 600 seconds begun, only in this first callback;
            // the other one just shows a message.
            ViewManager::PopUpMessage(Language::Get("获得奖励"));
            GameManager::FreeDiamond(gems, kGemRestSeconds);
        },
        [] { ViewManager::PopUpMessage(Language::Get("广告播放失败")); });
}

}  // namespace

void PresentPromoBar() {
    ResumeGemCountdown();
    const Node bar = PromoBar();
    bar.Find("out").OnClick([] { Slide(true); });
    bar.Find("in").OnClick([] { Slide(false); });
    bar.Find("Diamond/num").SetText(Format("{0}~{1}", GameManager::kLeastFreeGems, GameManager::kMostFreeGems));
    // The amount is rolled when the bar is presented and kept in the handler, so repeated taps
    // offer the same number until the next presentation rolls again.
    bar.Find("Diamond").OnClick([gems = GameManager::RollFreeGems()] { OfferFreeGems(gems); });
}

void RestGemButton(int seconds) {
    SequenceHandle& timer = ScreenState<GemCountdown>().timer;
    // The old countdown is stopped first, or two of them would write to the same label.
    timer.Stop();
    timer = ScreenSequences().Start(GameManager::StartTimer(seconds, PromoBar().Find("Diamond/Time"), kGemSlot));
}

}  // namespace ViewHome
