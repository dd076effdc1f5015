#pragma once

#include "engine/scene/component.h"

/// What buttons, toggles, sliders and input fields share. One that is not interactable still swallows its taps.
class Control : public Component {
public:
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// Whether it sinks and darkens under the pointer. Controls as large as a panel never do.
    void SetShowsPress(bool shows) { shows_press_ = shows; }
    /// Whether it is drawn dull while it is not interactable.
    void SetDims(bool dims);

    void OnCreate() override { ShowState(false); }
    void OnDisable() override { ShowState(false); }
    bool TakesTaps() const override { return true; }
    bool OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override { ShowState(false); }

private:
    void ShowState(bool pressed);

    bool interactable_ = true;
    bool shows_press_ = true;
    bool dims_ = false;
};
