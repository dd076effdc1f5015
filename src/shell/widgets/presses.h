#pragma once

#include <utility>

#include "engine/base/ref.h"
#include "engine/scene/component.h"

/// Makes any node tappable. The action runs before the click of the node's button, if it has one.
class ColliderBtn : public ComponentOf<ColliderBtn> {
public:
    void SetAction(Action action) { action_ = std::move(action); }

    bool TakesTaps() const override { return true; }
    bool OnPointerDown(const PointerEvent&) override { return true; }
    void OnPointerUp(const PointerEvent& event) override;

private:
    Action action_;
};

/// Repeats its button's click while it is held, faster and faster.
class LongHoldBtn : public ComponentOf<LongHoldBtn> {
public:
    bool OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override { StopSequences(); }
};
