// The hero card, the mission strip and the things in the room that show a state.
#include "home/page_parts.h"

#include <algorithm>
#include <string>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "core/player_data.h"
#include "core/red_dots.h"
#include "economy/idle_chest.h"
#include "economy/windows/idle_panel.h"
#include "engine/base/clock.h"
#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "heroes/hero_stats.h"
#include "heroes/talents.h"
#include "heroes/windows/status.h"
#include "home/home_page.h"
#include "missions/mission_catalogue.h"
#include "missions/mission_progress.h"
#include "missions/quests.h"
#include "missions/story.h"
#include "shell/details.h"

namespace ViewHome {
namespace {

constexpr int kNameMarkupSize = 10;

constexpr Vec2 kStripAway{798, 291};
constexpr float kStripInX = 131;
constexpr float kStripSeconds = 0.2f;
constexpr Color kMissionDoneTint = Color::Hex(0xFFDB7C);

constexpr int kIdleMission = 20;
constexpr float kIdleTurnSeconds = 2;

// Going away takes the strip to x 798 and shows "in", the control that brings it back to 131. The
// old tween is killed first, so that two quick taps do not leave opposite slides running together.
void SlideStrip(const Node& strip, bool away) {
    strip.KillTweens().TweenAnchorX(away ? kStripAway.x : kStripInX, kStripSeconds);
    strip.Find("in").SetActive(away);
}

/// Says what a tap on the strip does, and lights it up while the story waits for one.
void InviteTap(const Node& strip, bool finished) {
    // A finished mission outranks a running one, so "claim" shows whenever `finished` is true.
    // Both marks stay dark only while a mission is running and not yet finished.
    const bool running = GameManager::HasMission();
    strip.Find("Call").SetTextKey(finished ? "claim" : running ? "info_102" : "info_183");
    for (const char* mark : {"Glow", "reddot"}) strip.Find(mark).SetActive(finished || !running);
}

Node IdleButton() { return HomeRoot().Find("bg/HomeBtn-Middle/Offline"); }

void ShowIdling() {
    ShowIdleMiniature(true);
    IdleButton().Find("Text").SetTextKey("info_270");
    const Node wheel = IdleButton().Find("Image").Show();
    // A wheel that already turns is left alone: this runs on each showing of the page, and a
    // second endless relative turn would be added to the first.
    if (wheel.IsTweening(Tweened::Rotation)) return;
    wheel.TweenRotation(-360, kIdleTurnSeconds).Relative().Ease(Ease::Linear).Loops(kForever, Loop::Incremental);
}

void OnIdleButton() {
    HomePage(true);
    RedDotManager::UpdateRedDot("Offline", false);
    IdleButton().Find("Lock").Hide();
    // The button has two uses. While idling is on, a tap opens the panel and stops here; otherwise
    // the tap turns idling on, starts a new charge and sets the wheel going.
    if (OfflineManager::IsOffline()) return OpenOffLinePanel();
    ViewManager::PopUpMessage(Language::Get("info_271"));
    OfflineManager::SetOffline(true);
    OfflineManager::RestartCharge();
    ShowIdling();
}

}  // namespace

void PresentHeroCard() {
    const HeroData& hero = DataManager::CurHero();
    const Node card = HomeRoot().Find("BotLine/Chara");
    card.Find("CharaMask/ca").SetSprite(ViewManager::HeroHeadPath(hero.HeroClass));
    card.Find("info/lvl/num").SetText(NumberText(hero.Level));
    card.Find("info/name").SetText(TalentManager::GetNameForHeroClass(hero.HeroClass, kNameMarkupSize));
    ViewManager::Set_dmg_card_no_text(card.Find("info/dmg"), TalentManager::GetDmgType(hero.HeroClass),
                                      DataManager::Get_hero_eletag());
    card.OnClick([] {
        CloseEnlargedIdlePage();
        OpenStatusWindow(true);
    });
}

// Each call puts the strip back to its away position with "in" showing, so a strip that the player
// had drawn out is tucked away again.
void PresentMissionStrip() {
    const Node strip = HomeRoot().Find("BotLine/mission");
    const bool finished = GameManager::IfMissionFinished();
    strip.Find("Title").SetTextKey(finished ? "n_mainTargetFin" : "n_mainTarget");
    strip.Find("icon").SetColor(finished ? kMissionDoneTint : kWhite);
    InviteTap(strip, finished);
    // The tween is killed before the position is set, or a slide still under way would carry the
    // strip off again.
    strip.KillTweens().SetAnchoredPosition(kStripAway);
    strip.Find("in").Show().OnClick([strip] { SlideStrip(strip, false); });
    strip.Find("out").OnClick([strip] { SlideStrip(strip, true); });

    // Once the story is over the strip is hidden, and the mission's name and description are not
    // looked up.
    if (GameManager::IsStoryOver()) {
        strip.Hide();
        return;
    }
    strip.Find("Name").SetText(MissionManager::GetMissonName(GameManager::StoryMissionId()));
    strip.Find("des").SetText(GameManager::MissionStripText());
}

void PresentIdleButton() {
    const Node button = IdleButton().OnClick(OnIdleButton);
    const bool unlocked = GameManager::data().missionIndex >= kIdleMission;
    if (unlocked) button.Find("Lock").Hide();
    // At missionIndex 19 the button shows "info_286" and no wheel. From 20 on it shows
    // "home_idle_start" until idling is on, and then ShowIdling takes over the text, the wheel and
    // the miniature.
    if (unlocked && OfflineManager::IsOffline()) {
        ShowIdling();
        if (OfflineIfFull()) RedDotManager::UpdateRedDot("Offline_reward", true);
    } else {
        button.Find("Text").SetTextKey(unlocked ? "home_idle_start" : "info_286");
        button.Find("Image").Hide();
        ShowIdleMiniature(false);
    }
}

// The flag is flipped first and then read again, so the early return is the case in which idling
// has just been switched on.
void SwitchOffLine() {
    OfflineManager::SetOffline(!OfflineManager::IsOffline());
    if (OfflineManager::IsOffline()) return ShowIdling();
    // Killing the endless turn is what lets ShowIdling start a new one later, since it skips a
    // wheel that is still tweening. The rotation is reset because the turn may stop at any angle.
    IdleButton().Find("Image").KillTweens().SetRotation(0).SetScale({-1, 1});
}

// With no packages the parcel is made transparent rather than inactive, and its dot goes out
// because any_of is false for an empty list. One package not yet received is enough to light the
// dot.
void PresentMailButton() {
    const auto& packages = DataManager::data().packageList;
    const Node parcel = HomeRoot().Find("bg/HomeBtn-Fraze/Delivery").SetAlpha(packages.empty() ? 0 : 1);
    parcel.Find("reddot").SetActive(std::ranges::any_of(packages, [](const auto& one) { return !one->recieved; }));
}

void PresentCalendar() {
    HomeRoot().Find("bg/HomeBtn-Middle/Calendar/day").SetText(NumberText(Clock::Now().Calendar().day));
}

void UpdateQuestBtn() {
    const QuestManager::Data& quests = QuestManager::data();
    const Node board = HomeRoot().Find("bg/HomeBtn-Middle/Quest");
    board.Find("Text").SetText(Format(Language::Get("info_108"), quests.questList.size(), quests.questSlot));
    // The dot follows `newQuest` alone, however many quests have already been taken.
    board.Find("reddot").SetActive(quests.newQuest != nullptr);
}

}  // namespace ViewHome
