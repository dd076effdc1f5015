// The tutorial's panel: its veil, its caption and the highlighted copies of controls.
#include <algorithm>

#include "core/language.h"
#include "engine/scene/stage.h"
#include "engine/time/sequence.h"
#include "engine/widgets/button.h"
#include "home/tutorial/steps.h"
#include "home/tutorial/tutorial.h"
#include "shell/canvases.h"

namespace Tutorial {
namespace {

constexpr float kPictureAspect = 9.0f / 16;
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr float kHalfVeil = 0.5f;
constexpr float kPulseSeconds = 0.5f;
/// The hand reaches up from below a control, but for one that lies lower on the screen than this.
constexpr float kLowestForHand = 260;

Sequence CountDots(Action action) {
    FadeVeil(1, 2);
    co_await Seconds(1);
    const Node dots = Panel().Find("MiddleText").Show();
    for (size_t count = 1; count <= 3; ++count) {
        dots.SetText(std::string(count, '.'));
        co_await Seconds(0.5);
    }
    dots.Hide();
    Run(action);
}

// The copy swells about its middle, so a copy of a control at the screen's edge is kept from swelling past it.
void CentreOn(const Node& node, const Node& target) {
    const Rect goal = Stage::PixelRect(target);
    const Rect now = Stage::PixelRect(node);
    // The frame that the panel lies in is what the screen shows: a wide window's side bars are outside it.
    const Rect screen = Stage::PixelRect(Panel().Parent());
    const Rect room{{std::min(screen.min.x, goal.min.x), std::min(screen.min.y, goal.min.y)},
                    {std::max(screen.max.x, goal.max.x), std::max(screen.max.y, goal.max.y)}};
    Vec2 pixels = goal.Center() - now.Center();
    pixels.x += Inward(now.min.x + pixels.x, now.max.x + pixels.x, room.min.x, room.max.x);
    pixels.y += Inward(now.min.y + pixels.y, now.max.y + pixels.y, room.min.y, room.max.y);
    node.SetAnchoredPosition(node.AnchoredPosition() + pixels * (1 / Stage::PixelsPerUnit()));
}

Sequence StayOn(Node copy, Node original) {
    while (original) {
        CentreOn(copy, original);
        co_await NextFrame();
    }
}

Sequence KeepHandAt(Node copy) {
    const Node hand = Panel().Find("Hand").Show();
    while (true) {
        const Vec2 place = copy.AnchoredPosition();
        const float reach = copy.Size().y / 2;
        const float side = place.y - reach + Panel().Size().y / 2 < kLowestForHand ? 1 : -1;
        hand.SetAnchoredPosition({place.x, place.y + side * reach}).SetScale({1, -side});
        co_await NextFrame();
    }
}

}  // namespace

Node Panel() { return ToolCanvas().Find("AdjustFrame/TutorialPanel"); }

void ShowPlainPanel() {
    const Node panel = Panel().Show().SetSprite("");
    for (const char* part : {"DesPanel", "MiddleText", "Image"}) panel.Find(part).Hide();

    // On a slender screen the panel overhangs the sides, so that its picture is not stretched.
    const Vec2 frame = panel.Parent().Size();
    const float overhang = std::max(0.f, (frame.y * kPictureAspect - frame.x) / 2);
    panel.SetOffsets({-overhang, 0}, {overhang, 0});
}

void ClearPanel() {
    const Node panel = Panel().ClearClicks();
    panel.Find("Content").DestroyChildren();
    panel.Find("Hand").Hide();
    panel.Find("Prompt").KillTweens().Hide();
    panel.CompleteTweens(Tweened::Color).KillTweens(Tweened::Color);
}

void SetVeil(float alpha) { Panel().SetColor({0, 0, 0, alpha}); }

Tween FadeVeil(float alpha, float seconds) { return Panel().TweenColor({0, 0, 0, alpha}, seconds); }

void DimAfresh(float seconds) {
    SetVeil(0);
    FadeVeil(kHalfVeil, seconds);
}

void ShowCaption(std::string_view key) { Panel().Find("DesPanel").Show().SetText(Language::GetWithCommas(key)); }

void HideCaption() { Panel().Find("DesPanel").Hide(); }

void AwaitTap(const Action& action) { Panel().OnClick(action).Find("Prompt").Show(); }

Node Copy(const Node& original) {
    const Node copy = original.Clone(Panel().Find("Content")).Show().SetScale(1);
    copy.SetAnchors(kMiddle, kMiddle).SetPivot(kMiddle).SetSize(original.Size());
    copy.Run(StayOn(copy, original));
    return copy;
}

Node PointAt(const Node& copy, const Action& action, float swell) {
    // A button inside the copy would swallow the tap.
    for (const Node& part : copy.Children()) part.SetTakesTaps(false);
    copy.TweenScale(swell, kPulseSeconds).Yoyo();
    copy.Run(KeepHandAt(copy));
    return copy.AddClick(action).SetInteractable(true);
}

Node Highlight(std::string_view path, const Action& action) { return PointAt(Copy(FindWindow(path)), action); }

Node HighlightOnly(std::string_view path, const Action& action) {
    return PointAt(Copy(FindWindow(path)).Remove<Button>(), action);
}

}  // namespace Tutorial

void ViewManager::TutorIntroHelper(const Action& action) { Tutorial::Panel().Run(Tutorial::CountDots(action)); }
