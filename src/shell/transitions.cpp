/*
 * Covers the screen while an action or a load runs behind it. The mask and curtain transitions are
 * sequences that cover, wait, do the work and uncover, and they run on the app's sequences instead
 * of a screen's node. The loading mask is one shared node, so its showings are numbered, and a
 * transition fades it out only while its own number is still the latest.
 */
#include "shell/transitions.h"

#include "engine/base/format.h"
#include "engine/base/numbers.h"
#include "engine/base/state.h"
#include "engine/scene/screens.h"
#include "engine/time/sequence.h"
#include "shell/canvases.h"

namespace ViewManager {
namespace {

constexpr char kLoading[] = "LOADING...";
constexpr double kLeadInSeconds = 1;
constexpr double kProgressSeconds = 0.1;
constexpr double kMaskHoldSeconds = 0.5;
constexpr float kMaskFadeSeconds = 0.5f;

constexpr Vec2 kCurtainTravel{1233, -2377};
constexpr float kCurtainCloseSeconds = 0.7f;
constexpr double kCurtainClosedAt = 0.8;
constexpr float kCurtainOpenSeconds = 0.5f;

// Counts the showings, so that a transition leaves alone a mask that a later one has taken over.
struct MaskState {
    int showing = 0;
};

Node Mask() { return ToolCanvas().Find("AdjustFrame/LoadingMask"); }

int ShowOpaqueMask() {
    ShowLoadingMask(kLoading, 1);
    // The number this showing has just been given, to be handed to FadeMaskOut later.
    return AppState<MaskState>().showing;
}

void FadeMaskOut(int showing) {
    // If showing 5 ends after showing 6 has begun, the numbers differ and the mask stays up for
    // the later one.
    if (showing == AppState<MaskState>().showing) Mask().TweenOpacity(0, kMaskFadeSeconds).OnComplete(HideLoadingMask);
}

void ShowProgress(int percent) { Mask().SetText(Format("LOADING...({0}%)", percent)); }

Sequence MaskTransition(Action action) {
    const int showing = ShowOpaqueMask();
    co_await Seconds(kMaskHoldSeconds);
    Run(action);
    FadeMaskOut(showing);
}

// Takes its arguments by value, because they are used after the first wait, when the caller's own
// may be gone.
Sequence Loading(std::string screen, Action on_loaded) {
    const int showing = ShowOpaqueMask();
    ShowProgress(5);
    co_await Seconds(kLeadInSeconds);
    Screens::LoadHeld(screen, on_loaded);
    while (Screens::IsLoading()) {
        // A progress of 0.5 reads as 60%. The added 10 keeps the number above the 5% shown during
        // the lead-in.
        ShowProgress(FloorToInt(Screens::Progress() * 100) + 10);
        co_await Seconds(kProgressSeconds);
        // The load is held until this allows it to finish, so the loop would never end without it.
        if (Screens::Progress() >= Screens::kReadyProgress) Screens::AllowActivation();
    }
    FadeMaskOut(showing);
}

// Where a panel of the curtain leaves to. It comes in from the opposite corner.
Vec2 ExitOf(const Node& panel) { return kCurtainTravel * (panel.SiblingIndex() % 2 == 0 ? 1.f : -1.f); }

Sequence CurtainTransition(Action action) {
    const Node curtain = ToolCanvas().Find("Curtain").Show();
    ToolCanvas().Find("StartPage").Hide();
    const Node ground = curtain.Child(0);
    for (const Node& panel : curtain.Children()) {
        if (panel == ground) continue;
        // Panels start opposite to their exit: panel 1 comes in from (1233, -2377) and leaves to
        // (-1233, 2377), and panel 2 does the reverse.
        panel.KillTweens().SetColor(kWhite.WithAlpha(0)).SetAnchoredPosition(ExitOf(panel) * -1.f);
        panel.TweenAlpha(1, kCurtainCloseSeconds);
        panel.TweenAnchor({}, kCurtainCloseSeconds);
    }
    // A tenth of a second longer than the closing tweens, so the panels are in place before the
    // action changes what lies behind them.
    co_await Seconds(kCurtainClosedAt);

    Run(action);
    for (const Node& panel : curtain.Children()) {
        panel.KillTweens().TweenAlpha(0, kCurtainOpenSeconds);
        panel.TweenAnchor(ExitOf(panel), kCurtainOpenSeconds);
    }
    // Lets the opening tweens finish before the curtain is hidden.
    co_await Seconds(kCurtainOpenSeconds);
    curtain.Hide();
}

}  // namespace

void ShowLoadingMask(const std::string& text, float background_alpha, float auto_hide_seconds,
                     const Action& on_hidden) {
    // Counted here, so that a direct call also keeps an older transition from fading the mask.
    ++AppState<MaskState>().showing;
    // A fade still under way would end by hiding the mask, so it is killed and the opacity is put
    // back to full.
    const Node mask = Mask().KillTweens().SetColor(kBlack.WithAlpha(background_alpha)).SetOpacity(1).Show();
    mask.SetText(text).Find("Sky").SetActive(background_alpha >= 1);
    if (auto_hide_seconds <= 0) return;
    mask.After(auto_hide_seconds, [on_hidden] {
        // Hides first, so that `on_hidden` can show the mask again.
        HideLoadingMask();
        Run(on_hidden);
    });
}

void HideLoadingMask() { Mask().Hide().SetOpacity(1); }

void ShowTouchMask() { ToolCanvas().Find("AdjustFrame/TouchMask").Show(); }

// Showings of the touch mask aren't counted, so one call hides it however often it was shown.
void HideTouchMask() { ToolCanvas().Find("AdjustFrame/TouchMask").Hide(); }

void CurtainCo2(const Action& action) { AppSequences().Start(MaskTransition(action)); }

void DrawCurtain(const Action& action) { AppSequences().Start(CurtainTransition(action)); }

void LoadBehindMask(const std::string& screen, const Action& on_loaded) {
    AppSequences().Start(Loading(screen, on_loaded));
}

}  // namespace ViewManager
