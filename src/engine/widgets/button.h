/*
 * Fires on_click when tapped, provided it is interactable; code can also press it directly.
 */
#pragma once

#include "engine/widgets/control.h"
#include "engine/widgets/control_event.h"

class Button : public ComponentOf<Button, Control> {
public:
    ControlEvent<> on_click;

    void Press() const { on_click.Fire(node()); }

    void OnTap(const PointerEvent&) override {
        if (IsInteractable()) Press();
    }
};
