#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace Velmora {

// Vectors start as zero. Y points up; angles are degrees, counter-clockwise from the x axis.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2Int = glm::ivec2;

inline constexpr float Infinity = std::numeric_limits<float>::infinity();
inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float DegreesToRadians = Pi / 180;
inline constexpr float RadiansToDegrees = 180 / Pi;

/// NaN becomes 0.
inline float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

template <class T>
T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between the two, from 0 to 1; 0 when they are equal.
inline float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// 1 for zero.
inline float Sign(float value) {
    return value >= 0 ? 1.0f : -1.0f;
}

/// Halves go to the even neighbour. Out-of-range values saturate and NaN gives 0.
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);
bool Approximately(float a, float b);
/// `value` wrapped into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to another, in (-180, 180].
float DeltaAngle(float from, float to);
float MoveTowards(float current, float target, float maxStep);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep);
/// Critically damped smoothing with a speed cap; `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

/// Length 1, or zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 vector);
Vec3 Normalized(Vec3 vector);
Vec2 ClampLength(Vec2 vector, float maxLength);
/// Drops the points of a polyline that lie within `tolerance` of the line between the points kept around them
/// (Ramer-Douglas-Peucker); the ends are always kept.
std::vector<Vec2> SimplifyLine(const std::vector<Vec2>& points, float tolerance);
Vec2 Rotated(Vec2 vector, float degrees);
Vec2 DirectionAt(float degrees);
float AngleOf(Vec2 direction);
/// From -180 to 180; 0 when either vector is zero.
float SignedAngle(Vec2 from, Vec2 to);

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);

    bool operator==(const Color&) const = default;
    Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
};

/// An axis-aligned rectangle.
struct Rect {
    Vec2 min, max;

    static Rect FromSize(Vec2 min, Vec2 size) { return {min, min + size}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) / 2.0f; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane, given by where it takes the two axes and the origin.
struct Affine {
    Vec2 x{1, 0}, y{0, 1}, origin;

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The smallest rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    float Determinant() const { return x.x * y.y - x.y * y.x; }
    /// A map that flattens the plane has no inverse; everything then goes to zero.
    Affine Inverse() const;
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

} // namespace Velmora
