#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

enum class Axis { X, Y };

constexpr float kDegreesToRadians = std::numbers::pi_v<float> / 180;
constexpr float kRadiansToDegrees = 180 / std::numbers::pi_v<float>;

/// A point, a size or a direction. Everywhere in the game y points up.
struct Vec2 {
  float x = 0;
  float y = 0;

  /// The unit vector at an angle counter-clockwise from the x axis.
  static Vec2 FromAngle(float degrees) {
    return {std::cos(degrees * kDegreesToRadians), std::sin(degrees * kDegreesToRadians)};
  }

  constexpr float& operator[](Axis axis) { return axis == Axis::X ? x : y; }
  constexpr float operator[](Axis axis) const { return axis == Axis::X ? x : y; }
  constexpr bool operator==(const Vec2&) const = default;
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

  constexpr float SquaredLength() const { return x * x + y * y; }
  float Length() const { return std::sqrt(SquaredLength()); }
  float Angle() const { return std::atan2(y, x) * kRadiansToDegrees; }

  /// The vector at length 1, or zero when it is too short to have a direction.
  Vec2 Normalized() const {
    const float length = Length();
    return length > 0.00001f ? *this / length : Vec2{};
  }
};

inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// Unclamped, so that overshooting eases overshoot.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * t; }
constexpr Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * t; }

/// The shortest turn from one angle to another, from -180 to 180 degrees.
inline float DeltaAngle(float from, float to) { return std::remainder(to - from, 360.0f); }

/// Distances inward from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
  static constexpr Insets Sides(float x, float y) { return {x, y, x, y}; }

  constexpr Vec2 Total() const { return {left + right, top + bottom}; }
};

/// An axis-aligned rectangle, from its lower left corner to its upper right.
struct Rect {
  Vec2 min;
  Vec2 max;

  static constexpr Rect Around(Vec2 center, Vec2 size) { return {center - size / 2, center + size / 2}; }

  constexpr bool operator==(const Rect&) const = default;
  constexpr Vec2 Size() const { return max - min; }
  constexpr Vec2 Center() const { return (min + max) / 2; }
  constexpr bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  constexpr bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
  }
  constexpr Rect Intersection(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
};

/// Maps one space into another: where its two axes and its origin come to lie.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  /// Scales, then turns counter-clockwise, then moves.
  static Transform From(Vec2 position, float degrees, Vec2 scale) {
    const Vec2 right = degrees == 0 ? Vec2{1, 0} : Vec2::FromAngle(degrees);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  constexpr Vec2 MapDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 Map(Vec2 point) const { return MapDirection(point) + origin; }
  constexpr float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  /// `inner` first, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {MapDirection(inner.xAxis), MapDirection(inner.yAxis), Map(inner.origin)};
  }

  /// A transform that collapses its space has no inverse; it maps everything back to the origin.
  constexpr Transform Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{}, {}, {}};
    Transform inverse{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
    inverse.origin = -inverse.MapDirection(origin);
    return inverse;
  }

  /// The axis-aligned box around a mapped rectangle.
  Rect MapBounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Map(rect.Center()), {std::abs(xAxis.x * size.x) + std::abs(yAxis.x * size.y),
                                             std::abs(xAxis.y * size.x) + std::abs(yAxis.y * size.y)});
  }
};
