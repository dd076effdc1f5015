/*
 * Shows the questions of a run and turns the player's click into the action that the caller
 * supplied. Most buttons are bound through Answer, which hides the panel and then runs the action.
 * An event goes further: TryEvent rolls for the outcome and hides it behind a cover for a moment,
 * and a failed first try can be fought over in a duel for one more. Gamble_again offers a fallen
 * hero a second throw for an ad or for gems.
 */
#include "dungeon_view/screen/dialogs/choices.h"

#include "battle/scheduler.h"
#include "core/language.h"
#include "core/notices.h"
#include "dungeon/events.h"
#include "dungeon/gamble.h"
#include "dungeon/run.h"
#include "dungeon/run_bag.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/page.h"
#include "economy/ads.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/time/sequence.h"
#include "items/inventory.h"
#include "shell/prices.h"
#include "shell/window_parts.h"

namespace ViewDungeon {
namespace {

constexpr float kRightButtonX = 250;
constexpr Vec2 kFullSuspenseBar = {984, 20};
constexpr float kSuspenseSeconds = 1;

void WriteChoice(const Node& panel, const RunChoice& choice) {
    panel.Find("frame/Des").SetText(choice.body);
    panel.Find("nobtn").SetText(choice.left_text);
    panel.Find("yesbtn").SetText(choice.right_text);
}

/// Closes the panel and runs the action.
Action Answer(const Node& panel, const Action& action) {
    return [panel, action] {
        // Hidden before the action runs, because the action may open this same panel with a new
        // question, which a later Hide would close.
        panel.Hide();
        Run(action);
    };
}

// --- Events

/// The bar that covers the outcome of a try for a moment.
Sequence ActiveEvent(Node cover) {
    // The cover is taken by value because this body goes on after its caller has returned.
    const Node fill = cover.Show().Find("frame/bar/pro");
    // The bar starts again from width 0, even if an earlier try left it part of the way. It fills
    // in the same time as the wait below, so a change to one must reach the other through
    // kSuspenseSeconds.
    fill.KillTweens().SetSizeDelta({0, kFullSuspenseBar.y}).TweenSizeDelta(kFullSuspenseBar, kSuspenseSeconds);
    co_await Seconds(kSuspenseSeconds);
    cover.Hide();
}

/// What the duel takes, and in brackets what the player has.
std::string DuelPrice() {
    // The item is null when the bag holds no dice, and the price then shows 0 as the number held.
    const Ref<Item> dice = DungeonManager::GetItem(kDieItem);
    return Format("{0}x1({1:D}), {2}x{3}({4:D})", Language::Get("info_74"), dice ? ToInt(dice->num) : 0,
                  Language::Get("san"), kDuelSanityCost, ToInt(DungeonManager::data().D_san));
}

// Declared ahead because the two functions call each other: a failed try offers a duel, and a won
// duel starts another try.
void TryEvent(const Node& panel, const RunChoice& choice, bool again);

void OfferDuel(const Node& panel, const RunChoice& choice) {
    const auto on_end = [panel, choice](bool won) {
        if (won) return TryEvent(panel, choice, true);
        // A lost duel ends like an accepted failure: the panel closes and the left action runs.
        Run(Answer(panel, choice.on_left));
    };
    panel.Find("Fail/nobtn/mat").SetText(DuelPrice());
    panel.Find("Fail/nobtn").OnClick([panel, on_end] {
        // The button goes once a duel has begun, so it cannot be started twice. If the duel is
        // refused, the button stays and the failure can still be accepted.
        if (GameManager::DuelForAnotherTry(on_end)) panel.Find("Fail/nobtn").Hide();
    });
}

/// A try that a duel has won, `again`, is the last.
void TryEvent(const Node& panel, const RunChoice& choice, bool again) {
    panel.Run(ActiveEvent(panel.Find("active")));
    // The outcome is settled at once and both faces are set under the cover, so the bar delays
    // just the sight of it. Success leads to the right action and failure to the left.
    const bool succeeded = kEventSuccessOdds.Roll();
    panel.Find("Success").SetActive(succeeded).Find("yesbtn").OnClick(Answer(panel, choice.on_right));
    panel.Find("Fail").SetActive(!succeeded).Find("yesbtn").OnClick(Answer(panel, choice.on_left));
    panel.Find("Fail/nobtn").SetActive(!again);
    // With `again` set there is no duel button and no new offer, which ends the chain after two
    // tries.
    if (!succeeded && !again) OfferDuel(panel, choice);
}

}  // namespace

void DungeonChoosePanel(const RunChoice& choice, bool is_gamble, bool is_exit) {
    CloseFightWindows();
    const Node panel = PopOpen(FindOnPage("ChoosePanel"));
    WriteChoice(panel, choice);
    // An exit leaves one answer: the left button is hidden and the right one moves from x 250 to
    // 0.
    panel.Find("nobtn").SetActive(!is_exit).OnClick(Answer(panel, choice.on_left));
    panel.Find("yesbtn").SetAnchorX(is_exit ? 0 : kRightButtonX).OnClick(Answer(panel, choice.on_right));
    panel.Find("yesbtn/gamble").SetActive(is_gamble);
    panel.Find("Emblem/Picture").SetSprite(is_gamble ? "Room/dice" : "Room/dawn");
    panel.Find("Title").SetText(Language::Get(is_gamble ? "gamble_title" : "last_stairs_title"));
    // A fallen hero has nothing to go back to.
    panel.Find("BackBtn").SetActive(!is_exit && !is_gamble);
}

void EventChoosePanel(const std::string& title, const RunChoice& choice, bool affordable) {
    const Node panel = PopOpen(FindOnPage("EventPanel"));
    // The panel is used again for each event, so the outcome of the last one has to be cleared
    // away.
    for (const char* outcome : {"Success", "Fail", "active"}) panel.Find(outcome).Hide();
    panel.Find("Title").SetText(title);
    panel.Find("Odds").SetText(Format(Language::Get("event_odds"), kEventSuccessOdds.chances));
    WriteChoice(panel, choice);
    panel.Find("nobtn").OnClick(Answer(panel, choice.on_left));
    ShowAvailable(panel.Find("yesbtn"), affordable);
    panel.Find("yesbtn").OnClick([panel, choice, affordable] {
        // The button still takes a click when the choice cannot be paid for. It then gives a
        // message, and the panel stays open without a roll.
        if (!affordable) return ViewManager::PopUpMessage(Language::Get("info_81"));
        TryEvent(panel, choice, false);
    });
}

void Gamble_again() {
    const Node panel = PopOpen(FindOnPage("Battleground/Gamble_again"));
    panel.Find("frame/GemBtn/Num").SetText(Language::Get("info_89") + NumberText(DataManager::GetGemNum()));
    ShowPrice(panel.Find("frame/GemBtn/Price"), Currency::Gem, kSecondThrowGems);

    // The dice are thrown as the panel opens, and the action keeps the result. The ad and the gems
    // reveal that same throw, so the way of paying has no bearing on it.
    const Action reveal = Answer(panel, [dice = GameManager::ThrowDice()] { GameManager::PlaySecondThrow(dice); });
    panel.Find("frame/AdBtn").OnClick([reveal] { GameManager::ShowRewardAd(reveal); });
    panel.Find("frame/GemBtn").OnClick([reveal] {
        // A failed payment leaves the panel open, with the other answers still to choose from.
        if (Pay(Currency::Gem, kSecondThrowGems)) reveal();
    });
    panel.Find("frame/NoBtn").OnClick(Answer(panel, [] { GameManager::GameOver(false); }));
}

bool IsGambleOnOffer() {
    // ChoosePanel also asks questions without dice, so its gamble mark is tested and not the
    // panel. Answer hides the panel but leaves the mark switched on, which is why visibility
    // counts here.
    return FindOnPage("ChoosePanel/yesbtn/gamble").IsVisible() || FindOnPage("Battleground/Gamble_again").IsVisible();
}

}  // namespace ViewDungeon
