#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/control_event.h"

/// Drags its content about behind a mask, with inertia and springy ends. Its child "Viewport" is the mask, and the
/// viewport's first child the content. Code may also move or resize the content itself.
class ScrollView : public ComponentOf<ScrollView> {
public:
    /// Fires in each update in which the content has moved, whoever moved it.
    ControlEvent<> on_scroll;

    Node Viewport() const;
    Node Content() const;

    void SetAxes(bool horizontal, bool vertical);
    bool IsHorizontal() const { return axes_.x != 0; }
    bool IsVertical() const { return axes_.y != 0; }
    void SetInertia(bool inertia) { inertia_ = inertia; }

    /// 0 shows the content's left or bottom end, 1 its right or top end.
    float HorizontalPosition() const { return PositionAlong(&Vec2::x); }
    float VerticalPosition() const { return PositionAlong(&Vec2::y); }
    void SetHorizontalPosition(float position) { SetPositionAlong(&Vec2::x, position); }
    void SetVerticalPosition(float position) { SetPositionAlong(&Vec2::y, position); }
    Tween TweenHorizontalPosition(float to, float seconds) { return TweenAlong(&Vec2::x, to, seconds); }
    void ScrollToTop() { SetVerticalPosition(1); }
    /// Puts the content at an anchored position, or as near as its ends allow.
    void JumpTo(Vec2 position);
    /// Scrolls just far enough to show a node inside the content.
    void Reveal(const Node& inner);
    Vec2 Velocity() const { return velocity_; }
    void StopMoving() { velocity_ = {}; }

    void OnLayout() override;
    void OnFrame(float seconds) override;
    void OnDisable() override;
    bool TakesTaps() const override { return true; }
    bool OnDragBegin(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;
    bool OnWheel(float notches_up) override;

private:
    /// The anchored positions between which the content rests.
    Rect RestingRange() const;
    Vec2 Clamped(Vec2 position) const;
    bool WasJustPressed() const;
    bool ScrollsAlong(Vec2 travel) const;
    float PositionAlong(float Vec2::*axis) const;
    void SetPositionAlong(float Vec2::*axis, float position);
    Tween TweenAlong(float Vec2::*axis, float to, float seconds);
    void Glide(float seconds);

    Vec2 axes_{0, 1};  // 1 for each axis that it scrolls along
    bool inertia_ = true;
    bool dragging_ = false;
    Vec2 pulled_to_;  // where the pointer would have the content, were the ends not springy
    Vec2 last_dragged_to_;
    Vec2 velocity_;
    Vec2 last_position_;
};
