/*
 * A tap flips the state through SetOn, which updates the marks before it fires on_change, so
 * listeners find both already current.
 */
#include "engine/widgets/toggle.h"

void Toggle::SetOn(bool on, bool notify) {
    if (on == on_) return;
    on_ = on;
    ShowMarks();
    if (notify) on_change.Fire(node(), on);
}

void Toggle::OnCreate() {
    Control::OnCreate();
    ShowMarks();
}

void Toggle::OnTap(const PointerEvent&) {
    if (IsInteractable()) SetOn(!on_);
}

void Toggle::ShowMarks() const {
    node().TryFind("On").SetActive(on_);
    node().TryFind("Off").SetActive(!on_);
}
