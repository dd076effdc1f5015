/*
 * Draws the cat form's page, with petting, the candle, food and the forge, and the close-up of her
 * in the room. One button serves both petting and the gift: a non-zero giftState makes it claim,
 * otherwise it pets. A successful pet or claim redraws the page through Cat_CatPage, which picks
 * the button's role again. That redraw writes a line of its own, so a reaction has to be spoken
 * after it.
 */
#include "companions/windows/orvulan/parts.h"
#include "companions/windows/orvulan_window.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/red_dots.h"
#include "engine/base/format.h"
#include "home/home_page.h"
#include "home/room.h"
#include "items/inventory.h"
#include "items/windows/forge.h"
#include "missions/windows/mission_window.h"
#include "shell/canvases.h"
#include "shell/widgets/counting_num.h"

namespace ViewHome {
namespace {

constexpr Vec2 kCloseUpPosition{90, 998};

// A wait begun at 10:00 with a span of two hours leaves 30 minutes at 11:30 and turns negative
// after 12:00, which GiftIsReady counts as ready.
TimeSpan GiftWaitLeft() {
    const OrvulanManager::Data& cat = OrvulanManager::data();
    return cat.giftStartTime + cat.giftTimeSpan - Clock::Now();
}

bool GiftIsReady() { return GiftWaitLeft().ticks <= 0; }

void ClaimGift() {
    // The button is bound to this during the countdown too, so an early tap ends here.
    if (!GiftIsReady()) return;
    GameManager::GetCatGift();
    Cat_CatPage();
    CatSays("cat_says_gift", "smug");
}

void Pet() {
    if (!OrvulanManager::Touch()) {
        ViewManager::PopUpMessage(Language::Get("petted"));
        return CatSays("cat_says_petted", "surprised");
    }
    ViewManager::PopUpMessage(Language::Get("cat_happy"));
    RedDotManager::UpdateRedDot("Cat_Gift", true, OrvulanManager::data().giftTimeSpan);
    Cat_CatPage();
    CatSays("cat_says_purring", "happy");
}

void OfferCandle() {
    // Read once before GiveCandle, so the line spoken after a refusal still goes by the coins held
    // at the tap.
    const bool affordable = DataManager::GetCoinNum() >= OrvulanManager::kCandlePrice;
    if (affordable) ViewManager::PopUpMessage(Format("{0} -{1}", Language::Get(kCoinId), OrvulanManager::kCandlePrice));
    if (OrvulanManager::GiveCandle()) return Cat_HumanPage(true);
    affordable ? CatSays("cat_says_candle", "asleep") : CatSays("cat_says_no_candle", "sad");
}

void PresentPetButton(const Node& button) {
    const bool gift = OrvulanManager::data().giftState != 0;
    CountingNum& countdown = button.Find("Time").Get<CountingNum>();
    // Redraws reuse the same nodes, so an old countdown and its text must go before a new one may
    // start.
    countdown.StopCounting();
    button.Find("Time").SetText("");
    if (gift && !GiftIsReady()) countdown.StartCounting(GiftWaitLeft());
    button.Find("icon").SetSprite(gift ? "UI/icon_gift" : "UI/icon_hand");
    button.SetTextKey(gift ? "receive_gift" : "info_179").OnClick(gift ? ClaimGift : Pet);
}

}  // namespace

void Cat_CatPage() {
    const Node page = OrvulanWindow().Find("bg-cat").Show();
    OrvulanWindow().Find("bg-human").Hide();
    PresentCatLevel();
    PresentPetButton(page.Find("TapBtn"));
    page.Find("CallBtn").OnClick(OfferCandle);
    page.Find("FeedBtn").OnClick(Cat_ShowFeedCatFoodPanel);
    page.Find("ForgeBtn").OnClick([] { OpenForgePanel("Equip"); });
    CatSays(OrvulanManager::data().giftState != 0 ? "cat_says_hiding" : "cat_says_cat");
}

void Cat_talk() {
    CloseEnlargedIdlePage();
    ZoomRoomTo(kCloseUpPosition);
    FindWindow("Header").Hide();
    const Node view = HomeRoot().Find("CatView").Show();
    view.Find("BackBtn").OnClick([view] {
        ZoomRoomBack();
        view.Hide();
    });
}

void Cat_TalkAboutMission() {
    const std::vector<std::string> lines = {Language::Get("cat_talk_mission")};
    ConversationManager::StartConversation(lines, OpenMissionWindow);
}

}  // namespace ViewHome
