#pragma once

#include "engine/scene/component.h"

/// Arranges the active children of its node, from the top left. It moves them only when something changes size or
/// comes or goes, so they can be shaken or tweened in between.
class LayoutGroup : public ComponentOf<LayoutGroup> {
public:
    enum class Kind { Row, Column, Grid };

    struct Settings {
        Kind kind = Kind::Column;
        Insets padding;
        Vec2 spacing;
        Vec2 align{0.5f, 0.5f};  // where the children gather when there is room to spare; (0, 1) is the top left
        Vec2 cell{100, 100};     // a grid gives every child this size
        int columns = 0;         // a grid with neither has as many columns as fit
        int rows = 0;            // a grid with a number of rows fills column by column
        bool narrow = false;     // a grid of fewer children than a line holds is only as wide as they are
    };

    LayoutGroup() = default;
    explicit LayoutGroup(const Settings& settings) : settings_(settings) {}

    const Settings& settings() const { return settings_; }
    void Configure(const Settings& settings);

    void OnLayout() override;

private:
    Settings settings_;
};
