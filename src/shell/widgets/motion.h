#pragma once

#include "engine/scene/component.h"

/// Glides between two anchored positions for ever.
class Floating : public ComponentOf<Floating> {
public:
    Vec2 StartPos;
    Vec2 EndPos;
    float duration = 1;  // one way
    float delay = 0;

    void OnStart() override;
};

/// Bounces to an anchored position and back for ever.
class Bounce : public ComponentOf<Bounce> {
public:
    Vec2 Pos;

    void OnStart() override;
};

/// Turns about its pivot for ever, anticlockwise.
class Rotate : public ComponentOf<Rotate> {
public:
    float seconds_per_turn = 2;

    void OnStart() override;
};

/// The wheel of skill cards, which lie 36 degrees apart in its child "skills".
class RotatePad : public ComponentOf<RotatePad> {
public:
    float TotalAngle = 50;

    /// Turns the wheel by a share of TotalAngle, keeps the cards upright and hides those that are out of sight.
    void OnPadMove(float share) const;
};

/// For a control that moves for ever: while a window lies over its middle, its motion costs no redraws.
class RestsWhenCovered : public ComponentOf<RestsWhenCovered> {
public:
    void OnEnable() override;

private:
    Sequence Watch();
};
