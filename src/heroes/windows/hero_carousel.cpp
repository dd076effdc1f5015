/*
 * Drives the strip of hero cards, in which the card nearest to the pointer decides whose details
 * are shown. Each move of the strip reaches HeroPanelScrolling, which passes real changes on to
 * FollowPointer; that scales the cards, starts a snap when the strip is slow and shows the hero.
 * The state kept for the screen tells whether a snap is under way, whether releases are watched
 * and which position was followed last. ShowPlayers has to make the cards before the page is
 * opened on them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/player_data.h"
#include "core/red_dots.h"
#include "engine/base/format.h"
#include "engine/base/state.h"
#include "engine/input/pointer.h"
#include "engine/widgets/scroll_view.h"
#include "heroes/hero_roster.h"
#include "heroes/talents.h"
#include "heroes/windows/hero_choice.h"
#include "heroes/windows/status.h"
#include "shell/details.h"
#include "shell/item_slots.h"
#include "shell/window_parts.h"

namespace ViewHome {
namespace {

// Hero classes in the order of their cards. The content's first child is not a card, so the card
// with sibling index 2 takes entry 1, which is class 8.
constexpr std::array heroSort{0, 8, 7, 1, 2, 6, 3, 4};
constexpr Vec2 kFirstCard{550, -100};
constexpr Vec2 kCardStep{300, 0};
// A card one unit from the pointer is drawn at 0.9 and one two units away at 0.8, where the
// smallest size takes over.
constexpr float kShrinkPerWorldUnit = 0.1f;
constexpr float kSmallestCard = 0.8f;
constexpr float kSnapSeconds = 0.15f;
constexpr float kSnapBelowSpeed = 300;

struct Carousel {
    bool canGoBack = true;  // no snap is under way
    bool watches_releases = false;
    std::optional<float> followed_x;
};
Carousel& carousel() { return ScreenState<Carousel>(); }

Node Page() { return StatusWindow().Find("ChooseHeroPanel"); }
Node Strip() { return Page().Find("bot/ScrollView"); }
Node Content() { return ListContent(Page().Find("bot")); }

/// In the order of heroSort.
std::vector<Node> Cards() {
    const std::vector<Node> children = Content().Children();
    // Skips the first child, which has to be there: on empty content the range would start past
    // its end.
    return {children.begin() + 1, children.end()};
}

int ClassOf(const Node& card) { return heroSort.at(card.SiblingIndex() - 1); }

// The content moves against the card: the second card lies at 550 + 300 = 850, so the content has
// to stand at -850.
float SnapTarget(const Node& card) { return -card.AnchoredPosition().x; }

void SnapTo(const Node& card) {
    // A snap moves the strip and so leads back here; the flag keeps it from starting another. A
    // finger still holding the strip must not be pulled against.
    if (!carousel().canGoBack || Pointer::IsDown()) return;
    Strip().Get<ScrollView>().StopMoving();
    // Leaves before the flag is lowered, so a strip already in place starts no tween.
    if (Content().AnchoredPosition().x == SnapTarget(card)) return;
    carousel().canGoBack = false;
    Content().TweenAnchorX(SnapTarget(card), kSnapSeconds).OnComplete([] { carousel().canGoBack = true; });
}

void ShowHeroOf(const Node& card) {
    ChooseHeroDetail(ClassOf(card));
    card.Find("Reddot/Image").Hide();
}

void FollowPointer() {
    const float pointer_x = Strip().Find("Pointer").WorldPosition().x;
    const auto distance = [pointer_x](const Node& card) { return std::abs(pointer_x - card.WorldPosition().x); };
    const std::vector<Node> cards = Cards();
    // The minimum of an empty range is undefined, so this has to come before the nearest card is
    // sought.
    if (cards.empty()) return;
    for (const Node& card : cards) card.SetScale(std::max(1 - kShrinkPerWorldUnit * distance(card), kSmallestCard));

    const Node nearest = std::ranges::min(cards, {}, distance);
    if (Strip().Get<ScrollView>().Velocity().Length() < kSnapBelowSpeed) SnapTo(nearest);
    ShowHeroOf(nearest);
}

// A finger that rests before it lifts leaves the strip still, so no move would start the snap.
void SnapAfterReleases() {
    // The exchange returns the old value, so the first call registers the watcher and later
    // openings of the page add no second one.
    if (std::exchange(carousel().watches_releases, true)) return;
    Pointer::Watch(Strip(), [](const PointerEvent& event) {
        // Put off by a timer of zero, because SnapTo refuses to act while the pointer counts as
        // down.
        if (event.phase == PointerEvent::Phase::Up && event.hit.IsInside(Strip())) Strip().After(0, FollowPointer);
    });
}

}  // namespace

void ShowPlayers() {
    FillList(Content(), heroSort, [](const Node& card, int hero_class) {
        // Sibling indexes start at 1 for the cards, which puts them at x 550, 850, 1150 and so on.
        card.SetAnchoredPosition(kFirstCard + kCardStep * static_cast<float>(card.SiblingIndex() - 1));
        card.Find("name").SetText(TalentManager::GetNameForHeroClass(hero_class, 0));
        card.Find("dmg").SetSprite(ViewManager::DamageIconPath(TalentManager::GetDmgType(hero_class)));
        card.Find("head").SetSprite(ViewManager::ItemIconPath(MemoryClips(hero_class, 1)));
    });
}

void ShowHeroLocks() {
    for (const Node& card : Cards()) card.Find("lock").SetActive(!DataManager::IfHaveHero(ClassOf(card)));
}

void ChooseHeroPanel(int /*dir*/) {
    StatusWindow().Find("MainPanel").Hide();
    Page().Show().Find("BackBtn").OnClick([] { OpenStatusWindow(); });
    ShowHeroLocks();
    for (const Node& card : Cards()) {
        card.Find("Reddot/Image").SetActive(RedDotManager::IsLit(Format("heros_{0}", ClassOf(card))));
        card.OnClick([card] {
            ShowHeroOf(card);
            SnapTo(card);
        });
        if (ClassOf(card) == DataManager::CurHero().HeroClass)
            Content().KillTweens().SetAnchoredPosition({SnapTarget(card), 0});
    }
    // KillTweens can cut a snap short of its completion, and a flag left false would block every
    // later snap.
    carousel().canGoBack = true;
    // Forgetting the last position makes the call below follow the pointer even if the strip
    // stands where it stood before.
    carousel().followed_x.reset();
    SnapAfterReleases();
    HeroPanelScrolling();
}

void HeroPanelScrolling() {
    // The strip reports the opening's jump a frame late, and redrawing then would close a story that has just opened.
    const float x = Content().AnchoredPosition().x;
    // An empty optional differs from any number, so the first call after a reset goes through.
    // Later calls with the same x do nothing.
    if (std::exchange(carousel().followed_x, x) != x) FollowPointer();
}

}  // namespace ViewHome
