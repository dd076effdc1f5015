/*
 * Scales the node by pixels per unit and sizes it to the stage's pixels divided by that scale, so
 * that the two cancel out and it covers the window.
 */
#include "engine/scene/canvas.h"

#include <algorithm>

#include "engine/scene/stage.h"

void Canvas::SetReferenceSize(Vec2 size) {
    reference_ = size;
    Refit();
}

void Canvas::SetMatch(Match match) {
    match_ = match;
    Refit();
}

float Canvas::PixelsPerUnit() const {
    const float by_width = Stage::PixelSize().x / reference_.x;
    const float by_height = Stage::PixelSize().y / reference_.y;
    // For 1080 by 1920 units on 1080 by 960 pixels the ratios are 1 and 0.5, so Fit gives 0.5.
    if (match_ == Match::Fit) return std::min(by_width, by_height);
    return match_ == Match::Width ? by_width : by_height;
}

void Canvas::Refit() { node().SetScale(PixelsPerUnit()).SetSizeDelta(Stage::PixelSize() / PixelsPerUnit()); }
