#pragma once

#include <algorithm>
#include <cmath>

struct Vec2 {
    float x = 0;
    float y = 0;

    bool operator==(const Vec2&) const = default;
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float Length() const { return std::hypot(x, y); }
};

struct Rect {
    Vec2 min;
    Vec2 max;

    bool operator==(const Rect&) const = default;
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return min.x <= point.x && point.x < max.x && min.y <= point.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const {
        return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
                {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
    }
};

/// How far the span from `low` to `high` must move to lie between `least` and `most`, if it can.
inline float Inward(float low, float high, float least, float most) {
    if (high - low > most - least) return 0;
    if (low < least) return least - low;
    return high > most ? most - high : 0;
}

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// A change of coordinates: the point (x, y) goes to origin + x * x_axis + y * y_axis.
struct Affine {
    Vec2 x_axis{1, 0};
    Vec2 y_axis{0, 1};
    Vec2 origin;

    /// Scales, then turns anticlockwise, then moves.
    static Affine Place(Vec2 position, float degrees, Vec2 scale);

    bool operator==(const Affine&) const = default;
    Vec2 Direction(Vec2 vector) const { return x_axis * vector.x + y_axis * vector.y; }
    Vec2 Apply(Vec2 point) const { return origin + Direction(point); }
    /// First `inner`, then this.
    Affine operator*(const Affine& inner) const {
        return {Direction(inner.x_axis), Direction(inner.y_axis), Apply(inner.origin)};
    }
    float Determinant() const { return x_axis.x * y_axis.y - x_axis.y * y_axis.x; }
    /// A transform that flattens the plane has no inverse, and gives one that takes every point to zero.
    Affine Inverse() const;
    /// The upright rectangle around the transformed one.
    Rect Bounds(const Rect& rect) const;
};
