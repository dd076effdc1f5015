/*
 * Presses and drags both reach SetValue, which stores the value and moves the marks before
 * listeners hear of it.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/input/pointer.h"

void Slider::SetValue(float value, bool notify) {
    // Rounding comes first, so the bounds win: with a maximum of 2.5, 2.5 rounds to 3 and is
    // clamped back to 2.5.
    value = std::clamp(whole_numbers_ ? std::round(value) : value, min_, max_);
    const bool changed = std::exchange(value_, value) != value;
    ShowValue();
    if (changed && notify) on_change.Fire(node(), value);
}

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = std::max(min, max);
    SetValue(value_);
}

void Slider::OnCreate() {
    SetShowsPress(false);
    Control::OnCreate();
    ShowValue();
}

bool Slider::OnPointerDown(const PointerEvent& event) {
    OnDrag(event);
    return true;
}

void Slider::OnDrag(const PointerEvent& event) {
    const float width = node().Size().x;
    // Beyond either end lerp overshoots the range, and SetValue clamps the result.
    if (IsInteractable() && width > 0)
        SetValue(std::lerp(min_, max_, Pointer::PositionIn(node(), event.position).x / width));
}

void Slider::ShowValue() const {
    // An empty range shows as full, which avoids dividing by zero.
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 1;
    node().TryFind("Fill").SetFill(share);
    node().TryFind("Handle").SetAnchors({share, 0.5f}, {share, 0.5f});
}
