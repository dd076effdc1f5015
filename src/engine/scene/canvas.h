#pragma once

#include "engine/scene/component.h"

/// The root of a tree of nodes. It covers the window, and scales its units so that the reference size fits.
class Canvas : public ComponentOf<Canvas> {
public:
    enum class Match {
        Fit,  // whichever of the two shows the whole reference size
        Width,
        Height,
    };

    Vec2 ReferenceSize() const { return reference_; }
    void SetReferenceSize(Vec2 size);
    void SetMatch(Match match);
    float PixelsPerUnit() const;

    /// Follows the window's size.
    void Refit();
    void OnCreate() override { Refit(); }

private:
    Vec2 reference_{1080, 1920};
    Match match_ = Match::Fit;
};
