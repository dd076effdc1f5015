/*
 * Runs the choice of a blessing from offer to outcome. ChooseBuffWindow makes one BlessingOffer,
 * locks moves, fills the cards and slides them in. A tap opens a card and hides the others;
 * cancelling lays the cards out again, confirming takes the card. The outcome then goes on to
 * RefreshDungeonRoom, offers an extra pick from the same offer, or leaves the card open when the
 * bag is full. The steps share that one offer, which is kept alive by the handlers that hold a Ref
 * to it.
 */
#include "dungeon_view/panels/blessings/blessing_choice.h"

#include <string>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/blessing_offer.h"
#include "dungeon/blessings.h"
#include "dungeon/movement.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/page.h"
#include "engine/base/format.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

/// Shared by the window's buttons, and gone with their handlers.
using Offer = Ref<BlessingOffer>;

constexpr Vec2 kClosedCard = {350, 600};
constexpr Vec2 kOpenCard = {1000, 600};
constexpr float kOpenSeconds = 0.3f;
constexpr float kCloseSeconds = 0.2f;
constexpr float kSkyStartY = 800;
constexpr float kCloudsStartY = -900;
constexpr float kCardsStartY = -2000;
constexpr float kEntrySeconds = 1;
constexpr float kCardsDelay = 0.3f;

Node Window() { return FindOnPage("ChooseBuffWindow"); }

Node CardSlot(int slot) { return Window().Find("Buffs").Child(slot); }

bool IsScroll(const Bless& bless) { return bless.type == BlessManager::kScroll; }

// Two scrolls read as the tag with "X2" on the line below.
std::string TagText(const BlessingOffer& offer, int slot) {
    const std::string tag = BlessManager::GetTag(offer.At(slot).ID);
    return IsScroll(offer.At(slot)) ? Format("{0}\nX{1}", tag, offer.ScrollCount(slot)) : tag;
}

std::string Description(const BlessingOffer& offer, int slot) {
    const std::string effect = BlessManager::GetDes(offer.At(slot).ID);
    if (!IsScroll(offer.At(slot))) return effect;
    return Format("{0}:{1}\n{2}\n{3}: {4}", Language::Get("num"), offer.ScrollCount(slot), effect,
                  Language::Get("scroll"), Language::Get("scroll_des"));
}

// Cancel and confirm show with an open card, leave and the hint without one, so the two pairs
// never share the window.
void ShowButtons(bool card_is_open) {
    Window().Find("CancelBtn").SetActive(card_is_open);
    Window().Find("ConfirmBtn").SetActive(card_is_open);
    Window().Find("bg-down/LeaveBtn").SetActive(!card_is_open);
    Window().Find("bg-down/Hint").SetActive(!card_is_open);
}

// Serves the first layout, the way back from an open card and the extra pick. It undoes OpenCard:
// slots that the offer still holds open show again, shrink to the closed size and get the short
// tag in place of the description.
void LayOutCards(const BlessingOffer& offer) {
    ShowButtons(false);
    for (int slot = 0; slot < BlessingOffer::kSlots; ++slot) {
        const Node card = CardSlot(slot).SetActive(offer.IsOpen(slot)).Find("Buff");
        if (!offer.IsOpen(slot)) continue;
        // An unfinished growth is stopped first, or two tweens would pull at one size.
        card.KillTweens().TweenSizeDelta(kClosedCard, kCloseSeconds);
        card.Find("Des").SetText(TagText(offer, slot));
    }
}

void OfferExtra(const Offer& offer) {
    const Node panel = PopOpen(Window().Find("DoublePanel"));
    panel.Find("Info").SetText(
        Format("{0}: {1}/{2}", Language::Get("time_bless"), BlessingOffer::ExtrasToday(), BlessingOffer::kDailyExtras));
    ShowPrice(panel.Find("PayBtn/Price"), Currency::Gem, BlessingOffer::kExtraPrice);

    const Action grant = [panel, offer] {
        panel.Hide();
        // Counted when the extra is granted, not when it is offered, so declining takes nothing
        // from the day's share.
        BlessingOffer::CountExtra();
        ViewManager::PopUpInfo("", Language::Get("extra_bless"));
        LayOutCards(*offer);
    };
    panel.Find("PayBtn").OnClick([grant] {
        if (Pay(Currency::Gem, BlessingOffer::kExtraPrice)) grant();
    });
    panel.Find("AdsBtn").OnClick(grant);
    panel.Find("NoBtn").OnClick(RefreshDungeonRoom);
}

void TakeCard(const Offer& offer, int slot) {
    switch (offer->Take(slot)) {
        // The card stays open, so the player can still cancel.
        case BlessingOffer::Outcome::BagFull: return ViewManager::PopUpMessage(Language::Get("bag_full"));
        case BlessingOffer::Outcome::Taken: return RefreshDungeonRoom();
        case BlessingOffer::Outcome::ExtraOffered: return OfferExtra(offer);
    }
}

void OpenCard(const Offer& offer, int slot) {
    for (const Node& other : Window().Find("Buffs").Children()) other.SetActive(other.SiblingIndex() == slot);
    const Node card = CardSlot(slot).Find("Buff");
    card.Find("Des").SetText(Description(*offer, slot));
    card.KillTweens().TweenSizeDelta(kOpenCard, kOpenSeconds);
    ShowButtons(true);
    Window().Find("CancelBtn").OnClick([offer] { LayOutCards(*offer); });
    // Bound at each opening, since the slot to take differs from card to card.
    Window().Find("ConfirmBtn").OnClick([offer, slot] { TakeCard(offer, slot); });
}

void FillCard(const Offer& offer, int slot) {
    const Bless& bless = offer->At(slot);
    const Node card = CardSlot(slot).Find("Buff").KillTweens().SetSizeDelta(kClosedCard);
    card.Find("Title/Text").SetText(BlessManager::GetName(bless.ID));
    card.Find("Icon/Image").SetSprite(IsScroll(bless) ? "ItemIcon/Scroll" : "BlessIcon/" + bless.ID);
    // Faces count up from 0 and types count down: type -2 shows face 2, and a positive type shows
    // none.
    for (const Node& face : card.Find("bgset").Children()) face.SetActive(bless.type == -face.SiblingIndex());
    card.OnClick([offer, slot] { OpenCard(offer, slot); });
}

Tween SlideIn(std::string_view part, float from_y) {
    const Node node = Window().Find(part).KillTweens().SetAnchoredPosition({0, from_y});
    return node.TweenAnchorY(0, kEntrySeconds).Ease(Ease::OutExpo);
}

void AskToLeave() { ViewManager::PopUpYesOrNo(Language::Get("bless_leave_ask"), RefreshDungeonRoom); }

}  // namespace

bool ChooseBuffWindow() {
    const Offer offer = New<BlessingOffer>();
    // Moves are locked while there is something to choose. With an empty offer they are set free,
    // as no window opens that could end the lock.
    GameManager::canMove() = offer->IsEmpty();
    if (offer->IsEmpty()) {
        ViewManager::PopUpMessage("No buff left!");
        return false;
    }

    const Node window = Window().Show();
    FindOnPage("MoveBtn").Hide();
    window.Find("Debug").SetActive(GameManager::flags().Debug_Mode);
    window.Find("DoublePanel").Hide();
    window.Find("bg-down/LeaveBtn").OnClick(AskToLeave);
    SlideIn("bg-up", kSkyStartY);
    SlideIn("bg-down", kCloudsStartY);
    // The cards set off 0.3 seconds after the sky and the clouds, and so settle at 1.3.
    SlideIn("Buffs", kCardsStartY).Delay(kCardsDelay);
    for (int slot = 0; offer->IsOpen(slot); ++slot) FillCard(offer, slot);
    LayOutCards(*offer);
    return true;
}

}  // namespace ViewDungeon
