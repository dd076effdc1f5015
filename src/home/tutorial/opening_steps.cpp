// The tutorial's first half: a sleepless night, a cat that speaks, and the chains on the door.
#include <array>
#include <vector>

#include "core/game_data.h"
#include "core/language.h"
#include "core/notices.h"
#include "home/home_page.h"
#include "home/tutorial/steps.h"
#include "home/tutorial/tutorial.h"
#include "shell/canvases.h"
#include "shell/effects/effects.h"
#include "shell/screens.h"

namespace Tutorial {
namespace {

using ViewHome::HomeRoot;

// City and room are sprites for different nodes: the first is put on the tutorial's panel, the
// second on the home page's own `bg`.
constexpr char kCityPicture[] = "Background/BG_67";
constexpr char kRoomPicture[] = "Background/BG_36";
constexpr Color kFlash{0.3f, 0.3f, 0.3f, 1};

// Anchored positions of the room's `bg`: the first goes with scale 1, the second with scale 2, as
// ZoomRoom is called.
constexpr Vec2 kRoomAtRest{314, 0};
constexpr Vec2 kRoomAtDoor{639, -235};
constexpr float kZoomSeconds = 0.5f;

// A piece waits at `start` for `delay` seconds, then takes one second to reach `target`.
struct ChainPiece {
    Vec2 start;
    Vec2 target;
    float delay;
};
// The order follows the children of `bg/chain`. The last entry needs the longest delay, because
// its landing sets off the dust and its delay times the prompt.
constexpr std::array<ChainPiece, 6> kChain = {{
    {{-210, -50}, {-83, 122}, 0},
    {{277, -26}, {19, 123}, 0.3f},
    {{-288, -59}, {0, 55}, 0.6f},
    {{287, 147}, {-1, -25}, 0.9f},
    {{-292, 53}, {0, -29}, 1.2f},
    {{288, -281}, {-1, -100}, 1.5f},
}};

// The caption outlives the step, as ClearPanel leaves it up. A later step has to replace or hide
// it.
void Narrate(std::string_view key, const char* next) {
    ShowCaption(key);
    AwaitTap(GoTo(next));
}

void CatSays(std::string_view key, const char* next) {
    HideCaption();
    ConversationManager::StartConversation(std::vector{Language::Get(key)}, GoTo(next));
}

void BeginInTheDark() {
    ToolCanvas().Find("StartPage").Hide();
    ShowPlainPanel();
    SetVeil(1);
    ViewManager::TutorIntroHelper(GoTo("init1"));
}

// The picture is tinted from black to white. After an early tap ClearPanel completes that tween,
// so the next step finds the city fully lit.
void ShowTheCity() {
    Panel().SetSprite(kCityPicture).SetColor(kBlack).TweenColor(kWhite, 1.5f);
    Narrate("tutor_intro_1", "init2");
}

void ShowTheStare() {
    Panel().Find("Image").Show().SetColor({1, 1, 1, 0}).TweenAlpha(1, 0.5f);
    Narrate("tutor_intro_3", "init4");
}

void GoIndoors() {
    // Set before the page changes, so that the tutorial resumes indoors and not at "init".
    GameManager::data().toturIndex = "init6";
    HideCaption();
    FadeVeil(1, 1).OnComplete(ViewManager::HomePage);
}

/// Leaves the bare room with its bed, until the home page is next redrawn.
void HideTheInterface() {
    FindWindow("Header").Hide();
    ViewHome::ShowHomeControls(false);
    HomeRoot().Find("bg/HomeBtn-Middle").Show();
}

void ShowTheRoom() {
    // With no home page there is nothing to rearrange, so the step only opens it and leaves the
    // rest to the resumed tutorial.
    if (!ViewManager::IsHomeLoaded()) return ViewManager::HomePage();
    HomeRoot().Find("bg").SetSprite(kRoomPicture);
    for (const char* path : {"bg/chain", "BotLine/Phone", "BotLine/Chara", "BotLine/Contact", "BotLine/Item"})
        HomeRoot().Find(path).Hide();
    for (const char* path : kOutOfTheStory) HomeRoot().Find(path).Hide();
    HideTheInterface();
    ShowPlainPanel();
    // The city picture is gone by now, and the fade from full black uncovers the rearranged room.
    SetVeil(1);
    FadeVeil(0, 2).Ease(Ease::Linear).OnComplete(GoTo("init7"));
}

void DescribeTheRoom() {
    ShowCaption("tutor_intro_7");
    AwaitTap([] {
        // The cat appears only on the tap, which is why this handler does its own work before
        // starting the step instead of using GoTo.
        HomeRoot().Find("bg").SetSprite(kRoomPicture).Find("cat").Show();
        ViewManager::StartTutorialIntro("init8");
    });
}

void PointAtTheBed() {
    ShowCaption("tutor_intro_8");
    FadeVeil(0.5f, 1);
    HighlightOnly("HomePage/bg/HomeBtn-Middle/sleep", GoTo("init9"));
}

// The helper's fade lasts 2 seconds and its dots end after 2.5 (1, then 3 times 0.5), so the
// screen is black when "init10" begins.
void LieDown() {
    HideCaption();
    ViewManager::TutorIntroHelper(GoTo("init10"));
}

void HearACough() {
    Panel().TweenColor(kFlash, 0.1f).OnComplete([] { FadeVeil(1, 0.2f); });
    CatSays("tutor_intro_10", "init11");
}

// The cat must be hidden here too, since DescribeTheRoom showed it.
void MeetOrvulan() {
    // The end of each dialogue has redrawn the page, and with it the chains that are yet to be noticed.
    for (const char* path : {"bg/cat", "bg/chain"}) HomeRoot().Find(path).Hide();
    HideTheInterface();
    FadeVeil(0, 1);
    HideCaption();
    ConversationManager::StartConversation("tutor_init14", GoTo("init15"));
}

void ZoomRoom(float scale, Vec2 position) {
    // Completing first puts the room where its running move would have ended, so the new zoom does
    // not start from a shaken position.
    const Node room = HomeRoot().Find("bg").CompleteTweens().KillTweens();
    room.TweenScale(scale, kZoomSeconds);
    room.TweenAnchor(position, kZoomSeconds);
    // Close to the door, a taller screen would show the button on the bed cut in half at its corner.
    room.Find("HomeBtn-Middle/sleep/Face").KillTweens(Tweened::Opacity).TweenOpacity(scale > 1 ? 0 : 1, kZoomSeconds);
}

void ChainTheDoor() {
    HideTheInterface();
    ZoomRoom(2, kRoomAtDoor);
    const Node chain = HomeRoot().Find("bg/chain").Show();
    Tween last;
    for (int index = 0; const ChainPiece& piece : kChain) {
        last = chain.Child(index++).SetAnchoredPosition(piece.start).TweenAnchor(piece.target, 1).Delay(piece.delay);
    }
    // The last piece lands 2.5 seconds in: 1.5 of delay and 1 of movement.
    last.OnComplete([chain] { ViewManager::PlayEffect("dust", chain.WorldPosition()); });
    // Zoom and shake both drive the room's anchored position, so the shake waits until the zoom is
    // over.
    HomeRoot().Find("bg").ShakeAnchor({10, 10}, 2, 100, 90).Delay(kZoomSeconds);

    const Action go_on = GoTo("init16");
    if (GameManager::flags().Debug_Mode) return AwaitTap(go_on);
    // Until the 2.5 seconds are up the panel has no click handler, so a tap cannot cut the chains
    // short. Debug mode accepts one at once.
    Panel().Find("Prompt").After(kChain.back().delay + 1, [go_on] { AwaitTap(go_on); });
}

void TalkOfTheChains() {
    ZoomRoom(1, kRoomAtRest);
    ConversationManager::StartConversation("tutor_init16", GoTo("init17"));
}

// Steps are found by name, not by place, so a GoTo target must match exactly. "init17" is not in
// this table, and the search for it goes on to the next ones.
constexpr Step kSteps[] = {
    {"init", BeginInTheDark},
    {"init1", ShowTheCity},
    {"init2", [] { Narrate("tutor_intro_2", "init3"); }},
    {"init3", ShowTheStare},
    {"init4", [] { Narrate("tutor_intro_4", "init5"); }},
    {"init5", GoIndoors},  // the home page then resumes the tutorial
    {"init6", ShowTheRoom},
    {"init7", DescribeTheRoom},
    {"init8", PointAtTheBed},
    {"init9", LieDown},
    {"init10", HearACough},
    {"init11", [] { Narrate("tutor_intro_11", "init12"); }},
    {"init12", [] { CatSays("tutor_intro_12", "init13"); }},
    {"init13", [] { Narrate("tutor_intro_13", "init14"); }},
    {"init14", MeetOrvulan},
    {"init15", ChainTheDoor},
    {"init16", TalkOfTheChains},
};

}  // namespace

std::span<const Step> OpeningSteps() { return kSteps; }

}  // namespace Tutorial
