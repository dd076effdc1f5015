/*
 * Animates the change of floors with coroutines that run on the page's nodes. The walk downstairs
 * zooms the room in under a touch mask, closes the curtain and runs the caller's action with the
 * curtain still black, so `OpenCurtain` has to follow. The banner runs on its own node, apart from
 * the walk, and waits for dialogue to end.
 */
#include "dungeon_view/screen/floor_change.h"

#include <array>

#include "core/language.h"
#include "dungeon_view/dungeon_screen.h"
#include "dungeon_view/screen/moves.h"
#include "engine/base/format.h"
#include "engine/time/sequence.h"
#include "shell/dialogue/conversation_manager.h"
#include "shell/transitions.h"

namespace ViewDungeon {
namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kStepDip = -50;
constexpr std::array kStepZooms = {1.2f, 1.4f};
constexpr float kLastZoom = 1.6f;
constexpr float kCurtainOpenSeconds = 1;
constexpr float kCaptionFadeSeconds = 0.2f;

constexpr float kBannerTravel = 500;
constexpr float kBannerFadeInSeconds = 0.1f;
constexpr float kBannerSlideSeconds = 0.2f;
constexpr float kBannerStaySeconds = 1.6f;

Sequence WalkDownstairs(Action then) {
    ViewManager::ShowTouchMask();
    MoveAnimation(kNoMove, true);
    // The stairs' caption would swell behind the hero as the room draws near.
    const Node caption = FindOnPage("Content/Exit/Hint");
    caption.TweenOpacity(0, kCaptionFadeSeconds);
    const std::array room = {FindOnPage("Background"), FindOnPage("Content")};
    // Each pass lasts 0.5 s, to a zoom of 1.2 and then 1.4. The last stretch to 1.6 runs while the
    // curtain closes, so the walk takes 1.5 s in all.
    for (const float zoom : kStepZooms) {
        for (const Node& part : room) {
            part.CompleteTweens(Tweened::Position).JumpAnchor({}, kStepDip, 1, kStepSeconds);
            part.TweenScale(zoom, kStepSeconds);
        }
        co_await Seconds(kStepSeconds);
    }
    for (const Node& part : room) part.TweenScale(kLastZoom, kStepSeconds);
    const Node curtain = FindOnPage("Curtain");
    curtain.KillTweens().TweenAlpha(1, kStepSeconds);
    co_await Seconds(kStepSeconds);

    curtain.CompleteTweens();
    // The jump back to normal scale has to wait until the curtain is black, or the player would
    // see it.
    for (const Node& part : room) part.KillTweens(Tweened::Scale).SetScale(1);
    caption.KillTweens(Tweened::Opacity).SetOpacity(1);
    ViewManager::HideTouchMask();
    Run(then);
}

// A dialogue that the new floor opens would hide the banner, so the banner waits until it is over.
Sequence SlideBannerThrough(Node banner) {
    while (ConversationManager::IsPlaying()) co_await NextFrame();
    banner.Show().SetOpacity(0).SetAnchoredPosition({kBannerTravel, 0});
    banner.TweenOpacity(1, kBannerFadeInSeconds);
    banner.TweenAnchorX(0, kBannerSlideSeconds);
    // Both delays count from the start of the slide-in, so the banner begins to leave at 1.6 s and
    // is hidden at 1.8 s.
    banner.TweenOpacity(0, kBannerSlideSeconds).Delay(kBannerStaySeconds);
    banner.TweenAnchorX(-kBannerTravel, kBannerSlideSeconds).Delay(kBannerStaySeconds).OnComplete([banner] {
        banner.Hide();
    });
}

}  // namespace

void EnterNextLevelAnim(const Action& then) { DungeonPage().Run(WalkDownstairs(then)); }

void OpenCurtain() { FindOnPage("Curtain").KillTweens().SetColor(kBlack).TweenAlpha(0, kCurtainOpenSeconds); }

void ShowNewDungeonLevelInfo(int floor, int sanity_gained) {
    const Node banner = FindOnPage("NewLevelInfo");
    banner.Find("Text").SetText(Format("{0}: {1}", Language::Get("dream_lvl"), floor));
    banner.Find("San").SetText(Format("{0} + {1}", Language::Get("San"), sanity_gained));
    // An earlier banner may still be waiting or sliding, and two sequences would pull at the same
    // node.
    banner.StopSequences().CompleteTweens().Hide();
    banner.Run(SlideBannerThrough(banner));
}

}  // namespace ViewDungeon
