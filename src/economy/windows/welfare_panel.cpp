#include "economy/windows/welfare_panel.h"

#include <array>
#include <string>

#include "core/android_or_ios.h"
#include "core/language.h"
#include "economy/ads.h"
#include "economy/daily_clock.h"
#include "economy/welfare.h"
#include "economy/windows/claim_countdown.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "engine/base/strings.h"
#include "home/home_page.h"
#include "shell/canvases.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

constexpr float kPlainIconScale = 0.8f;
/// A longer gap between two ticks means that the game was suspended.
constexpr double kLongestTickSeconds = 3;

struct Countdowns {
    std::array<SequenceHandle, WelfareManager::kSlots> TimeControll;
    SequenceHandle stamping;
};

Node Panel() { return HomeRoot().Find("WelfarePanel"); }

/// Finds its nodes anew each time: the cards may be rebuilt while a video plays.
struct GiftCard {
    std::string id;
    int slot = 0;

    const WelfareRow& Gift() const { return WelfareManager::dataDict()[id]; }
    Node Face() const { return ListContent(Panel()).Child(slot).Find("bg"); }
    Node Button() const { return Face().Find("Button"); }
};

/// `CloseTime` is the moment at which the saved countdowns read as they do. It moves along while they run, so that
/// taking one up again subtracts only the time that nobody has counted.
void StampCountdowns() { WelfareManager::data().CloseTime = AndroidOrIOS::GetTimeStamp(); }

/// A dull face, unlike dimming, leaves the countdown readable.
void TintButton(const GiftCard& card) {
    ShowAvailable(card.Button(), card.Button().IsInteractable(), card.Gift().needs_ad ? "green" : "gold");
}

Sequence CountDown(GiftCard card, int seconds) {
    ShowAvailable(card.Button(), false);
    const std::string label = Language::Get("info_43") + "\n";
    co_await GameManager::StartTimer(seconds, card.Button().Find("info"), card.slot, label, card.id);
    TintButton(card);
}

/// At 0 seconds the button at once offers the next claim, or says that there is none today.
void Rest(const GiftCard& card, int seconds) {
    SequenceHandle& timer = ScreenState<Countdowns>().TimeControll.at(card.slot);
    timer.Stop();
    timer = ScreenSequences().Start(CountDown(card, seconds));
}

void ShowUsesLeft(const GiftCard& card) {
    card.Face().Find("Times").SetText(
        Language::Get("info_252") + Format("({0}/{1})", WelfareManager::UsesLeft(card.slot), card.Gift().uses_per_day));
}

/// The rest begins before the payment, whose save then holds both.
void Grant(const GiftCard& card) {
    WelfareManager::SpendUse(card.slot);
    ShowUsesLeft(card);
    Rest(card, WelfareManager::UsesLeft(card.slot) > 0 ? card.Gift().cooldown_seconds : 0);
    GameManager::GetWelfareReward(card.id);
}

void Claim(const GiftCard& card) {
    card.Button().SetInteractable(false);
    if (!card.Gift().needs_ad) return Grant(card);
    GameManager::ShowRewardAd([card] { Grant(card); }, [card] { card.Button().SetInteractable(true); });
}

void FillCard(const GiftCard& card) {
    const WelfareRow& gift = card.Gift();
    card.Face()
        .Find("icon")
        .SetSprite("ItemIcon/" + gift.icon)
        .SetScale(Contains(gift.icon, "Package") ? 1 : kPlainIconScale);
    card.Face().Find("Items").SetText(WelfareManager::GetName(card.id) + gift.amount_text);
    card.Face().Find("des").SetText(WelfareManager::GetDes(card.id));
    ShowUsesLeft(card);
    card.Button().OnClick([card] { Claim(card); }).Find("Image").SetActive(gift.needs_ad);

    const WelfareManager::Data& welfare = WelfareManager::data();
    GameManager::OfferClaim(card.Button().Find("info"), card.slot, card.id);
    TintButton(card);
    if (!welfare.Time.at(card.slot).empty())
        Rest(card, GameManager::TimeTranlate(welfare.Time.at(card.slot), welfare.CloseTime));
}

void FillCards() {
    const Node cards = ClearList(ListContent(Panel()));
    int slot = 1;
    for (const auto& [id, gift] : WelfareManager::dataDict()) {
        if (slot == WelfareManager::kSlots) break;
        AddEntry(cards);
        FillCard({id, slot++});
    }
    StampCountdowns();
}

void KeepTime() {
    const TimeSpan gap = Clock::Now() - AndroidOrIOS::TranslateTimeStamp(WelfareManager::data().CloseTime);
    if (gap.TotalSeconds() > kLongestTickSeconds) FillCards();
    StampCountdowns();
}

}  // namespace

void InitWelfarePanel() {
    FindWindow("Header").Hide();
    HomeRoot().Find("PromoBar").Hide();
    Panel().Show().Find("Header/Back").OnClick([] {
        StampCountdowns();
        HomePage(true);
    });
    FillCards();
    SequenceHandle& stamping = ScreenState<Countdowns>().stamping;
    if (!stamping.IsRunning()) stamping = Panel().Repeat(1, 1, KeepTime);
}

}  // namespace ViewHome
