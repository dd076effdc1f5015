#include "engine/widgets/control.h"

#include <algorithm>

#include "engine/scene/node_data.h"

namespace {

constexpr float kPressedBrightness = 0.85f;
constexpr float kDullBrightness = 0.55f;
// A pressed control loses this share of its length, but no more than so many units.
constexpr float kPressShrinkShare = 0.06f;
constexpr float kPressShrinkUnits = 18;
// Anything taller is a veil or a panel that happens to take taps.
constexpr float kTallestPressedLook = 700;

}  // namespace

void Control::SetInteractable(bool interactable) {
    if (std::exchange(interactable_, interactable) != interactable) ShowState(false);
}

void Control::SetDims(bool dims) {
    dims_ = dims;
    ShowState(false);
}

bool Control::OnPointerDown(const PointerEvent&) {
    ShowState(interactable_ && shows_press_ && node().Size().y <= kTallestPressedLook);
    return true;
}

void Control::ShowState(bool pressed) {
    if (!owner()) return;
    float squeeze = 1;
    float brightness = dims_ && !interactable_ ? kDullBrightness : 1;
    if (pressed) {
        const Vec2 size = node().Size();
        squeeze -= std::min(kPressShrinkShare, kPressShrinkUnits / std::max({size.x, size.y, 1.f}));
        brightness = kPressedBrightness;
    }
    if (squeeze != owner()->squeeze || brightness != owner()->brightness) RequestRedraw();
    owner()->squeeze = squeeze;
    owner()->brightness = brightness;
}
