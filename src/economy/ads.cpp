/*
 * Pays two gifts and passes video requests on to the platform. The market gift checks its wait,
 * asks for a video and pays only from the success callback, so a video that fails or is refused
 * leaves the stored time untouched. The free gems are rolled by one call and paid by another,
 * which takes the number from its caller.
 */
#include "economy/ads.h"

#include "core/android_or_ios.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "core/refusal.h"
#include "core/stored_time.h"
#include "economy/goods.h"
#include "engine/base/random.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "engine/host/host.h"
#include "items/inventory.h"

namespace GameManager {
namespace {

// The free gems: the lower the luck roll, the more of them.
constexpr int kLuckBound = 1000;
constexpr int kGoodLuck = 100;
constexpr int kWindfallLuck = 10;
constexpr int kUsualGemsBound = 30;
constexpr int kLeastWindfall = 100;

constexpr double kMarketGiftMinutes = 3;
constexpr char kMarketGiftItem[] = "CatFood_1";
constexpr int kMarketGiftCount = 5;

void GiveMarketGift(DateTime asked_at) {
    DataManager::StoreTime(PrefKey::MarketFreeItem, asked_at);
    RedDotManager::UpdateRedDot("market_special_claim", false);
    ClaimAndShow(Goods::Of(MakeItem(kMarketGiftItem, kMarketGiftCount)));
}

}  // namespace

bool ShowRewardAd(std::function<void()> on_success, std::function<void()> on_fail) {
    if (!Host::IsNetworkReachable()) return Refuse("info_245");
    AndroidOrIOS::Call("ShowVideo", std::move(on_success), std::move(on_fail));
    return true;
}

int RollFreeGems() {
    const int luck = Random::Range(1, kLuckBound);
    // Range leaves its upper bound out, so luck runs from 1 to 999: a 7 gives 100 to 299 gems, a
    // 60 gives 20 to 99, and a 500 gives 20 to 29.
    if (luck <= kWindfallLuck) return Random::Range(kLeastWindfall, kMostFreeGems);
    return Random::Range(kLeastFreeGems, luck <= kGoodLuck ? kLeastWindfall : kUsualGemsBound);
}

void FreeDiamond(int gems, int seconds) {
    DataManager::AddGem(gems);
    ViewManager::Show_claim_item({MakeItem(kGemId, gems)}, {});
    Port<PromoBarView>().RestGemButton(seconds);
}

bool MarketGiftIsReady() {
    const DateTime now = Clock::Now();
    return (now - DataManager::StoredTime(PrefKey::MarketFreeItem, now)).TotalMinutes() >= kMarketGiftMinutes;
}

void Get_market_free_item() {
    if (!MarketGiftIsReady()) {
        ViewManager::PopUpMessage(Language::GetWithCommas("free_item_claimed"));
        return;
    }
    // The moment of the request is stored, not that of the reward: after a video of one minute,
    // two of the three minutes of waiting are left.
    ShowRewardAd([asked_at = Clock::Now()] { GiveMarketGift(asked_at); });
}

}  // namespace GameManager
