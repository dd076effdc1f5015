/*
 * Scrolls the first child of the node "Viewport" by drag, fling, wheel or code, by changing its
 * anchored position. RestingRange gives the positions at which the content lies properly in the
 * view; jumps are clamped to it, while drags and flings may pass it and spring back. A drag sets
 * the position directly while OnFrame measures its speed, and after release Glide carries that
 * speed on. OnFrame also fires on_scroll when the content has moved, whoever moved it, and stops
 * ticking once it rests.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"
#include "engine/scene/placement.h"
#include "engine/tween/tweens.h"

namespace {

constexpr float kSpeedLeftAfterOneSecond = 0.135f;
constexpr float kRestingSpeed = 10;     // units a second
constexpr float kSpringRate = 14;       // how fast content pulled past an end comes back
constexpr float kPastEndBraking = 30;   // how fast a fling dies once it is past an end
constexpr float kSpeedFollowRate = 20;  // how fast the speed of a fling follows that of the drag
constexpr float kLongestStretch = 260;  // how far past an end a drag can pull
constexpr float kSnapDistance = 0.5f;
constexpr float kUnitsPerNotch = 160;

constexpr float Vec2::*kAxes[] = {&Vec2::x, &Vec2::y};

// A pull beyond the end gives ever less.
float Stretched(float pull) { return pull * kLongestStretch / (std::abs(pull) + 2 * kLongestStretch); }

// The node's rectangle in the units of one of its ancestors.
Rect RectIn(const Node& ancestor, const Node& node) {
    // The loop below climbs from the node, so the ancestor must lie above it or be the node
    // itself, for which no step is taken.
    const Rect rect = Placement::RectOf(*node.data(), node.Size());
    Affine transform;
    for (const NodeData* inner = node.data(); inner != ancestor.data(); inner = inner->parent)
        transform = Placement::ToParent(*inner, Placement::SizeOf(*inner->parent)) * transform;
    return transform.Bounds(rect);
}

}  // namespace

Node ScrollView::Viewport() const { return node().TryFind("Viewport"); }

Node ScrollView::Content() const {
    const Node viewport = Viewport();
    return viewport.ChildCount() > 0 ? viewport.Child(0) : Node();
}

// Kept as 1 or 0 so that multiplying a move by it drops the locked axis.
void ScrollView::SetAxes(bool horizontal, bool vertical) { axes_ = {horizontal ? 1.f : 0.f, vertical ? 1.f : 0.f}; }

Rect ScrollView::RestingRange() const {
    const Node content = Content();
    if (!content) return {};
    const Rect inner = RectIn(Viewport(), content);
    const Rect view = RectIn(Viewport(), Viewport());
    const Vec2 position = content.AnchoredPosition();
    // With a view from 0 to 400 and content from -600 to 400 at position 0, y ranges from 0, where
    // the tops meet, to 600, where the bottoms meet.
    Rect range{position + view.max - inner.max, position + view.min - inner.min};
    // Content smaller than the view rests at the top left.
    range.min.x = std::min(range.min.x, range.max.x);
    // Like the line above, this keeps min from exceeding max, which std::clamp requires.
    range.max.y = std::max(range.min.y, range.max.y);
    return range;
}

Vec2 ScrollView::Clamped(Vec2 position) const {
    const Rect range = RestingRange();
    for (const auto axis : kAxes)
        if (axes_.*axis != 0) position.*axis = std::clamp(position.*axis, range.min.*axis, range.max.*axis);
    return position;
}

// 0 is the left or the bottom, 1 the right or the top. Content with no room to move counts as
// being at the left and the top.
float ScrollView::PositionAlong(float Vec2::*axis) const {
    const Rect range = RestingRange();
    if (range.Size().*axis < kSnapDistance) return axis == &Vec2::y ? 1 : 0;
    return (range.max.*axis - Content().AnchoredPosition().*axis) / range.Size().*axis;
}

void ScrollView::SetPositionAlong(float Vec2::*axis, float position) {
    const Rect range = RestingRange();
    Vec2 place = Content().AnchoredPosition();
    place.*axis = std::lerp(range.max.*axis, range.min.*axis, position);
    JumpTo(place);
}

Tween ScrollView::TweenAlong(float Vec2::*axis, float to, float seconds) {
    // The callbacks hold the node and look the view up at each step, instead of keeping a pointer
    // to it.
    const Node view = node();
    return Tweens::StartNumber(
        view, Tweened::Other, to, seconds, [view, axis] { return view.Get<ScrollView>().PositionAlong(axis); },
        [view, axis](float position) { view.Get<ScrollView>().SetPositionAlong(axis, position); });
}

void ScrollView::JumpTo(Vec2 position) {
    StopMoving();
    Content().SetAnchoredPosition(Clamped(position));
}

void ScrollView::Reveal(const Node& inner) {
    if (!inner.IsInside(Content())) return;
    const Rect target = RectIn(Viewport(), inner);
    const Rect view = RectIn(Viewport(), Viewport());
    Vec2 shift;
    for (const auto axis : kAxes) {
        const float to_low_edge = view.min.*axis - target.min.*axis;
        const float to_high_edge = view.max.*axis - target.max.*axis;
        // The smallest shift that shows the target. In a view from 0 to 400, a target from 450 to
        // 500 gives -450 and -100, so 0 is clamped to -100; a target already inside gives 0.
        shift.*axis = std::clamp(0.f, std::min(to_low_edge, to_high_edge), std::max(to_low_edge, to_high_edge));
    }
    JumpTo(Content().AnchoredPosition() + shift * axes_);
}

void ScrollView::OnLayout() {
    if (const Node content = Content()) content.data()->reports_moves = true;
    // A frame is needed even at rest, so that Glide can bring back content that new sizes have
    // left past an end.
    SetTicking(true);
}

void ScrollView::OnFrame(float seconds) {
    if (!dragging_) {
        if (WasJustPressed()) StopMoving();
        Glide(seconds);
    } else if (seconds > 0) {
        const Vec2 speed = (Content().AnchoredPosition() - last_position_) / seconds;
        // Smoothed, so that one uneven frame does not decide the fling: a frame of 0.02 s closes
        // 40% of the difference.
        velocity_ += (speed - velocity_) * std::min(1.f, kSpeedFollowRate * seconds);
    }
    const Vec2 position = Content().AnchoredPosition();
    const bool moved = std::exchange(last_position_, position) != position;
    SetTicking(moved || dragging_ || velocity_ != Vec2());
    if (moved) on_scroll.Fire(node());
}

void ScrollView::Glide(float seconds) {
    const Vec2 here = Content().AnchoredPosition();
    const Vec2 rest = Clamped(here);
    Vec2 next = here;
    for (const auto axis : kAxes) {
        float& speed = velocity_.*axis;
        const float past_end = here.*axis - rest.*axis;
        // The decay follows elapsed time, not the number of frames: within the ends, half a second
        // leaves 0.135 to the power 0.5, about 37%.
        speed *= past_end == 0 ? std::pow(kSpeedLeftAfterOneSecond, seconds) : std::exp(-kPastEndBraking * seconds);
        if (std::abs(speed) < kRestingSpeed) speed = 0;
        // 100 units past an end become about 25 after 0.1 s.
        const float still_past = past_end * std::exp(-kSpringRate * seconds);
        // Rounding makes the ends waver in the last digits; following that would never let the view rest.
        if (std::abs(past_end) > kSnapDistance / 100)
            next.*axis = rest.*axis + (std::abs(still_past) < kSnapDistance ? 0 : still_past);
        next.*axis += speed * seconds;
    }
    Content().SetAnchoredPosition(next);
}

void ScrollView::OnDisable() {
    dragging_ = false;
    StopMoving();
}

// Asked of the pointer itself, since a button in the content keeps its presses from the view.
bool ScrollView::WasJustPressed() const {
    return Pointer::WentDown() && Rect{{}, node().Size()}.Contains(Pointer::PositionIn(node(), Pointer::Position()));
}

bool ScrollView::ScrollsAlong(Vec2 travel) const {
    return std::abs(travel.x) > std::abs(travel.y) ? axes_.x != 0 : axes_.y != 0;
}

bool ScrollView::OnDragBegin(const PointerEvent& event) {
    // A drag across this view's axis is declined if a view further out scrolls that way; if none
    // does, it is taken here.
    if (!ScrollsAlong(event.Travel())) {
        for (Node outer = node().Parent(); outer; outer = outer.Parent())
            if (const auto* view = outer.TryGet<ScrollView>(); view && view->ScrollsAlong(event.Travel())) return false;
    }
    dragging_ = true;
    pulled_to_ = last_dragged_to_ = Content().AnchoredPosition();
    StopMoving();
    SetTicking(true);
    return true;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!dragging_) return;
    const Vec2 move =
        Pointer::PositionIn(Viewport(), event.position) - Pointer::PositionIn(Viewport(), event.position - event.delta);
    // Whatever else moved the content since the last drag event, such as a JumpTo, is added to the
    // pull, so the drag goes on from there.
    const Vec2 moved_by_code = Content().AnchoredPosition() - last_dragged_to_;
    pulled_to_ += move * axes_ + moved_by_code;
    const Vec2 rest = Clamped(pulled_to_);
    // pulled_to_ keeps the unstretched place, from which the stretch is worked out afresh: a pull
    // of 260 past an end shows as 260 * 260 / 780, about 87.
    last_dragged_to_ = rest + Vec2{Stretched(pulled_to_.x - rest.x), Stretched(pulled_to_.y - rest.y)};
    Content().SetAnchoredPosition(last_dragged_to_);
}

void ScrollView::OnDragEnd(const PointerEvent&) {
    dragging_ = false;
    // With inertia the velocity measured during the drag is left for Glide to spend.
    if (!inertia_) StopMoving();
}

bool ScrollView::OnWheel(float notches_up) {
    // Notches up lead towards the top, or towards the left in a view that does not scroll
    // vertically.
    const Vec2 step = axes_.y != 0 ? Vec2{0, -kUnitsPerNotch} : Vec2{kUnitsPerNotch, 0};
    const Vec2 before = Content().AnchoredPosition();
    JumpTo(before + step * notches_up);
    // False when the content is already at that end, since JumpTo clamps the step away.
    return Content().AnchoredPosition() != before;
}
