/*
 * Builds a transform from position, angle and scale, undoes one, and finds the upright box around
 * a transformed rectangle.
 */
#include "engine/base/geometry.h"

#include <numbers>

Affine Affine::Place(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    return {Vec2{cos, sin} * scale.x, Vec2{-sin, cos} * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Affine inverse{Vec2{y_axis.y, -x_axis.y} / determinant, Vec2{-y_axis.x, x_axis.x} / determinant, {}};
    // The inverted axes must be ready first, since the old origin is taken back through them.
    inverse.origin = -inverse.Direction(origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = Apply(rect.Center());
    const Vec2 across = x_axis * (rect.Width() / 2);
    const Vec2 up = y_axis * (rect.Height() / 2);
    // Adding both half extents reaches the farthest corner. A 4 by 2 rectangle turned 90 degrees
    // reaches 1 across and 2 up.
    const Vec2 reach{std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
    return {center - reach, center + reach};
}
