/*
 * Turns drags into page changes. SwipeArea sorts a finished drag into one of four directions and
 * passes it to OnSwipe, where SlideBtn runs an action and SlideView slides its panels.
 * SliderControl works on its own: a lifted finger picks the page and sets target_, and OnFrame
 * then moves the scroll view there, with SetGliding switching the frame ticks on and off.
 */
#include "shell/widgets/swipes.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/input/pointer.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr float kRoundingError = 0.01f;  // of a pointer position
constexpr float kPageWidth = 1080;
constexpr float kPageTurnSeconds = 0.2f;
constexpr float kDragToTurnPage = 150;
constexpr float kPageDotTravel = 70;
constexpr float kSmoothSeconds = 0.2f;
constexpr float kNearEnough = 0.01f;

// One step of a critically damped spring.
float SmoothDamp(float value, float target, float& speed, float seconds) {
    constexpr float kRate = 2 / kSmoothSeconds;
    // This is the spring's exact solution, not a small-step estimate, so a long frame does not
    // make it unstable.
    const float decay = std::exp(-kRate * seconds);
    const float pull = (speed + kRate * (value - target)) * seconds;
    speed = (speed - kRate * pull) * decay;
    return target + (value - target + pull) * decay;
}

}  // namespace

void SwipeArea::OnDragEnd(const PointerEvent& event) {
    const Vec2 travel = event.Travel();
    const float steepness = std::abs(travel.y) - std::abs(travel.x);
    // An even diagonal is no swipe: travel of (40, -40) is longer than the default minimum but has
    // a steepness of 0.
    if (travel.Length() < minDragDistant || std::abs(steepness) < kRoundingError) return;
    if (steepness > 0)
        OnSwipe(travel.y > 0 ? Swipe::Up : Swipe::Down);
    else
        OnSwipe(travel.x > 0 ? Swipe::Rightwards : Swipe::Leftwards);
}

void SlideBtn::OnSwipe(Swipe swipe) {
    switch (swipe) {
        case Swipe::Up: return ::Run(UpAction);
        case Swipe::Down: return ::Run(DownAction);
        case Swipe::Leftwards: return ::Run(RightAction);
        case Swipe::Rightwards: return ::Run(LeftAction);
    }
}

void SlideView::OnSwipe(Swipe swipe) {
    if (swipe == Swipe::Leftwards) TurnTo(pos_ + 1);
    if (swipe == Swipe::Rightwards) TurnTo(pos_ - 1);
}

void SlideView::TurnTo(int page) {
    const int count = static_cast<int>(panels.size());
    if (count <= 1) return;
    pos_ = std::clamp(page, 0, count - 1);
    // With three panels and pos_ at 1, they go to -1080, 0 and 1080.
    for (int i = 0; i < count; ++i)
        node().Find(panels[i]).KillTweens().TweenAnchorX(kPageWidth * static_cast<float>(i - pos_), kPageTurnSeconds);
    if (dot.empty()) return;
    const Node marker = node().Find(dot);
    // The page dots must be the parent's first children, since pos_ counts them from 0.
    marker.SetWorldPosition(marker.Parent().Child(pos_).WorldPosition());
}

// It watches the pointer itself, since buttons on the pages keep their presses from the view.
void SliderControl::OnCreate() {
    Pointer::Watch(node(), [view = node()](const PointerEvent& event) {
        if (event.hit.IsInside(view)) view.Get<SliderControl>().FollowPointer(event);
    });
}

void SliderControl::FollowPointer(const PointerEvent& event) {
    // A new touch stops the glide, or it would pull against the finger.
    if (event.phase == PointerEvent::Phase::Down) SetGliding(false);
    if (event.phase == PointerEvent::Phase::Up) SettleAfterDrag(event.Travel().x);
}

void SliderControl::SettleAfterDrag(float travel) {
    // A drag of 150 or less keeps the page, and the view glides back to it.
    if (std::abs(travel) > kDragToTurnPage) page_ += travel < 0 ? 1 : -1;
    const int last = std::max(numPage - 1, 0);
    page_ = std::clamp(page_, 0, last);
    // Of three pages, page 1 gives 1 / 2 = 0.5. A single page divides by 1 instead of 0.
    target_ = static_cast<float>(page_) / static_cast<float>(std::max(last, 1));
    if (!pageDot.empty()) node().Find(pageDot).TweenAnchorX(target_ * kPageDotTravel, kPageTurnSeconds);
    SetGliding(true);
}

void SliderControl::OnButtonClick(int value) {
    if (value >= 1 && value <= 3)
        target_ = static_cast<float>(value - 1) / 2;
    else
        Log::Error("页数超出");
    SetGliding(true);
}

void SliderControl::SetGliding(bool gliding) {
    gliding_ = gliding;
    SetTicking(gliding);
}

void SliderControl::OnFrame(float seconds) {
    if (!gliding_) return SetTicking(false);
    ScrollView& view = node().Get<ScrollView>();
    const float position = view.HorizontalPosition();
    const bool arrived = std::abs(position - target_) < kNearEnough;
    // Setting the exact target at the end finishes an approach that by itself would just come ever
    // closer.
    view.SetHorizontalPosition(arrived ? target_ : SmoothDamp(position, target_, speed_, seconds));
    SetGliding(!arrived);
}
