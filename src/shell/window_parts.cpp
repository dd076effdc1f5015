/*
 * Helpers that windows share for pop-ups, lists, bars and two-state parts. They keep no state of
 * their own: nodes are found by fixed child names or positions, so the layouts must have those
 * children in those places.
 */
#include "shell/window_parts.h"

#include <algorithm>

#include "core/audio_manager.h"
#include "engine/base/numbers.h"
#include "shell/widgets/swipes.h"

namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kPageWidth = 1080;
constexpr float kPageTurnSeconds = 0.5f;
constexpr float kPageDotX = 50;

Vec2 FillSize(const Node& bar, double fraction) {
    const double share = fraction > 0 ? std::min(fraction, 1.0) : 0;  // 0/0 is an empty bar
    return {static_cast<float>(bar.Size().x * share), 0};
}

}  // namespace

Node PopOpen(const Node& panel) {
    // CompleteTweens comes first: a close still under way then hides the panel and resets its
    // scale before Show and SetScale, not after them.
    panel.CompleteTweens().Show().SetScale(0).TweenScale(1, kPopSeconds).Ease(Ease::OutBack);
    AudioManager::PlaySound("popup");
    return panel;
}

void PopClose(const Node& panel, const Action& then) {
    panel.KillTweens(Tweened::Scale).TweenScale(0, kPopSeconds).Ease(Ease::InBack).OnComplete([panel, then] {
        // Scale 1 goes back on while the panel is hidden, so that a plain Show brings it up at
        // full size.
        panel.Hide().SetScale(1);
        Run(then);
    });
}

Node ListContent(const Node& window) { return window.Find("ScrollView/Viewport/Content"); }

float WholeListHeight(const Node& view) {
    const Node viewport = view.Find("Viewport");
    // The part of the view outside the viewport is added: content 900, view 500 and viewport 460
    // make 940.
    return viewport.Find("Content").Size().y + view.Size().y - viewport.Size().y;
}

// Child 0 is spared, as AddEntry clones it.
Node ClearList(const Node& content) { return content.DestroyChildren(1); }

Node AddEntry(const Node& content) { return content.Child(0).Clone().Show(); }

void SetBar(const Node& bar, double fraction) { bar.Find("pro").KillTweens().SetSizeDelta(FillSize(bar, fraction)); }

Tween TweenBar(const Node& bar, double fraction, float seconds) {
    // An older tween is ended first, or both would set the size.
    return bar.Find("pro").KillTweens().TweenSizeDelta(FillSize(bar, fraction), seconds);
}

void ShowProgress(const Node& bar, double value, double most) {
    SetBar(bar, value / most);
    bar.SetText(NumberText(value) + "/" + NumberText(most));
}

void ShowOnOff(const Node& pair, bool on) {
    pair.Find("yes").SetActive(on);
    pair.Find("no").SetActive(!on);
}

void ShowStars(const Node& stars, int count) {
    // Indexes start at 0, so a count of 2 lights children 0 and 1.
    for (const Node& star : stars.Find("light").Children()) star.SetActive(star.SiblingIndex() < count);
}

void SelectTab(const Node& tabs, int index) {
    for (const Node& tab : tabs.Children()) tab.TryFind("On").SetActive(tab.SiblingIndex() == index);
}

void ShowAvailable(const Node& button, bool available, std::string_view kind) {
    button.SetSprite("UI/button_" + std::string(available ? kind : "dull"));
}

void SwipeBetween(const Node& area, const Node& first, const Node& second) {
    const auto turn = [=](bool to_second) {
        // The pages move as a pair: to 0 and 1080 for the first, to -1080 and 0 for the second.
        const float first_x = to_second ? -kPageWidth : 0;
        first.KillTweens().TweenAnchorX(first_x, kPageTurnSeconds);
        second.KillTweens().TweenAnchorX(first_x + kPageWidth, kPageTurnSeconds);
        area.Find("lightdot").SetAnchorX(to_second ? kPageDotX : -kPageDotX);
        area.Find("graydot").SetAnchorX(to_second ? -kPageDotX : kPageDotX);
    };
    SlideBtn& swipes = area.Get<SlideBtn>();
    swipes.RightAction = [turn] { turn(true); };
    swipes.LeftAction = [turn] { turn(false); };
}
