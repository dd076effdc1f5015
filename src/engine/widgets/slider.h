#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/control_event.h"

/// A horizontal slider. If it has them, it fills the image of its child "Fill" and moves its child "Handle".
class Slider : public ComponentOf<Slider, Control> {
public:
    ControlEvent<float> on_change;

    float Value() const { return value_; }
    /// Clamps the value; on_change fires only when it changes.
    void SetValue(float value, bool notify = true);
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole) { whole_numbers_ = whole; }

    void OnCreate() override;
    bool OnPointerDown(const PointerEvent& event) override;
    bool OnDragBegin(const PointerEvent&) override { return IsInteractable(); }
    void OnDrag(const PointerEvent& event) override;

private:
    void ShowValue() const;

    float value_ = 0;
    float min_ = 0;
    float max_ = 1;
    bool whole_numbers_ = false;
};
