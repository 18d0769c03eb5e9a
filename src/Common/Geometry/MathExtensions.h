#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"

#include <vector>

namespace Velmora {
class Camera;
}

/// Small vector edits, random turns and positions, fans of directions and curve-sampled sequences. Angles are in
/// degrees, counter-clockwise with y up; random draws use the engine's generator.
namespace Velmora::Common::MathExtensions {

constexpr Vec3 WithX(Vec3 v, float x) {
    return {x, v.y, v.z};
}
constexpr Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}
constexpr Vec3 WithZ(Vec3 v, float z) {
    return {v.x, v.y, z};
}
constexpr Vec2 WithX(Vec2 v, float x) {
    return {x, v.y};
}
constexpr Vec2 WithY(Vec2 v, float y) {
    return {v.x, y};
}
constexpr Vec3 FlipX(Vec3 v) {
    return {-v.x, v.y, v.z};
}
constexpr Vec3 FlipY(Vec3 v) {
    return {v.x, -v.y, v.z};
}
constexpr Vec3 FlipZ(Vec3 v) {
    return {v.x, v.y, -v.z};
}
constexpr Vec2 FlipX(Vec2 v) {
    return {-v.x, v.y};
}
constexpr Vec2 FlipY(Vec2 v) {
    return {v.x, -v.y};
}
constexpr Vec3 To3D(Vec2 v, float z) {
    return {v.x, v.y, z};
}
/// +1 for a component of 0 or more, else -1.
constexpr Vec3 Signs(Vec3 v) {
    return {v.x >= 0 ? 1.0f : -1.0f, v.y >= 0 ? 1.0f : -1.0f, v.z >= 0 ? 1.0f : -1.0f};
}
/// (-y, x) when `clockwise`, else (y, -x).
constexpr Vec2 Rot90(Vec2 v, bool clockwise = true) {
    return clockwise ? Vec2(-v.y, v.x) : Vec2(v.y, -v.x);
}

/// Turned by an angle drawn from [-range, range].
Vec2 RotatedByRandom(Vec2 v, float range);
/// A turn in degrees: 0 for a range of exactly 0, without drawing; else range times a draw from [-1, 1].
float RandomRotate(float range);
/// `points` directions of the base's length, evenly from -arc/2 to +arc/2 around it; one point is the base itself.
/// Throws ArgumentError for a negative count.
std::vector<Vec2> CreateSpreadPattern(Vec2 base, float arc, int points);
/// What an orthographic camera sees, in world units.
Rect GetWorld2DOrthoCamRect(const Camera& camera);
/// x then y, each uniform within the rectangle shrunk by `margin`.
Vec2 RandomPositionInRect(const Rect& rect, float margin = 0);
Vec2 RandomPositionInView(const Camera& camera, float margin = 0.5f);
/// Taller by `amount`: the top rises by (1 - pivot) of it and the bottom sinks by `pivot` of it.
Rect ExpandY(const Rect& bounds, float amount, float pivot);
/// ExpandY so that the smaller side grows by exactly `minAmount`.
Rect ExpandYByMinValue(const Rect& bounds, float minAmount, float pivot);
/// The curve at i / size for i from 0 to size - 1; its end at 1 is never sampled.
std::vector<float> ScalePattern(const AnimationCurve& curve, int size);

} // namespace Velmora::Common::MathExtensions
