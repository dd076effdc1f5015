#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/control_event.h"

/// A switch that a tap flips. It shows its child "On" or its child "Off", whichever of them it has.
class Toggle : public ComponentOf<Toggle, Control> {
public:
    ControlEvent<bool> on_change;

    bool IsOn() const { return on_; }
    void SetOn(bool on, bool notify = true);

    void OnCreate() override;
    void OnTap(const PointerEvent&) override;

private:
    void ShowMarks() const;

    bool on_ = false;
};
