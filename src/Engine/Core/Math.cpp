/*
 * Turns numbers, angles, polylines, hex text and affine maps into one another's terms for the rest
 * of the engine. Conversions to int end in Saturate, so no float reaches an undefined cast, and
 * whatever builds a rotation goes through CosSin. Nothing is remembered between calls: the
 * velocity of SmoothDamp belongs to the caller, who passes the same variable at each step.
 */
#include "Engine/Core/Math.h"

#include <climits>

namespace Velmora {

namespace {

// Beyond these a float no longer fits an int.
constexpr float IntLimit = 2147483648.0f;
constexpr float DirectionEpsilon = 1e-5f;

int Saturate(float whole) {
    // NaN fails the comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(whole))
        return 0;
    // INT_MAX has no exact float, so the test is against 2^31. -2^31 does fit an int, hence the
    // strict test below.
    if (whole >= IntLimit)
        return INT_MAX;
    if (whole < -IntLimit)
        return INT_MIN;
    return static_cast<int>(whole);
}

// Exact at whole quarter turns, so that turned and mirrored pixel art stays on its grid.
void CosSin(float degrees, float& cos, float& sin) {
    // Most objects are never turned, and their poses are rebuilt far more often than turned ones'.
    if (degrees == 0) {
        cos = 1;
        sin = 0;
        return;
    }
    const float turn = Repeat(degrees, 360);
    if (turn == 0 || turn == 90 || turn == 180 || turn == 270) {
        const int quarter = static_cast<int>(turn) / 90;
        constexpr float cosines[] = {1, 0, -1, 0};
        cos = cosines[quarter];
        // Sine is cosine a quarter turn earlier: 90 degrees reads cosines[0], 1, and -90, wrapped
        // to 270, reads cosines[2], -1.
        sin = cosines[(quarter + 3) % 4];
        return;
    }
    cos = std::cos(degrees * DegreesToRadians);
    sin = std::sin(degrees * DegreesToRadians);
}

} // namespace

int RoundToInt(float value) {
    const float below = std::floor(value);
    const float rest = value - below;
    float rounded = below;
    // Only a tie looks at parity: 2.5 stays at 2, 3.5 goes to 4, and -2.5, whose floor -3 is odd,
    // goes to -2.
    if (rest > 0.5f || (rest == 0.5f && std::fmod(below, 2.0f) != 0))
        rounded = below + 1;
    return Saturate(rounded);
}

int FloorToInt(float value) {
    return Saturate(std::floor(value));
}

int CeilToInt(float value) {
    return Saturate(std::ceil(value));
}

bool Approximately(float a, float b) {
    const float scale = std::max(std::abs(a), std::abs(b));
    // The tolerance grows with the larger number, about 0.001 at 1000; the fixed term takes over
    // near zero.
    return std::abs(b - a) < std::max(1e-6f * scale, std::numeric_limits<float>::epsilon() * 8);
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can land on the length itself: -1e-9 + 360 is 360 in a float, and has to become 0.
    return wrapped >= length ? 0 : std::max(wrapped, 0.0f);
}

float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    // From 10 to 350 the wrapped turn is 340, which becomes -20; exactly 180 stays positive.
    return turn > 180 ? turn - 360 : turn;
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep)
        return target;
    return current + Sign(target - current) * maxStep;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxStep) {
    const Vec2 way = target - current;
    const float distance = glm::length(way);
    if (distance <= maxStep || distance == 0)
        return target;
    return current + way / distance * maxStep;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    // Approximates exp(-x) and stays within 0 and 1 for long steps too. With smoothTime 0.5 and
    // deltaTime 0.25, omega is 4, x is 1 and decay is 1 / 2.715, about 0.368.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float maxChange = maxSpeed * smoothTime;
    // The speed cap shortens the distance that the spring sees: maxSpeed 10 and smoothTime 0.5
    // allow 5 units, and goal is then a point short of the target.
    const float change = std::clamp(current - target, -maxChange, maxChange);
    const float goal = current - change;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    float result = goal + (change + temp) * decay;
    // Never overshoot the target.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

namespace {

// The same spring as the scalar SmoothDamp, but with the cap and the overshoot judged on the whole
// vector: capping each axis alone would bend the path.
template <class V>
V SmoothDampWhole(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    const float length = glm::length(change);
    if (length > maxChange)
        change = change / length * maxChange;
    const V goal = current - change;
    const V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * decay;
    V result = goal + (change + temp) * decay;
    // Positive when the result lies beyond the target as seen from current, whatever the
    // direction.
    if (glm::dot(target - current, result - target) > 0) {
        result = target;
        velocity = V(0);
    }
    return result;
}

} // namespace

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampWhole(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    return SmoothDampWhole(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 Normalized(Vec2 vector) {
    const float length = glm::length(vector);
    return length > DirectionEpsilon ? vector / length : Vec2();
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > DirectionEpsilon ? vector / length : Vec3();
}

Vec2 ClampLength(Vec2 vector, float maxLength) {
    const float length = glm::length(vector);
    return length > maxLength && length > 0 ? vector / length * maxLength : vector;
}

namespace {
// Measures to the endless line through both ends. The cross product is base times height: for (2,
// 3) and a line from (0, 0) to (4, 0) it is 12, and 12 / 4 = 3.
float DistanceToLine(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 line = to - from;
    const float length = glm::length(line);
    if (length == 0)
        return glm::distance(point, from);
    return std::abs(line.x * (point.y - from.y) - line.y * (point.x - from.x)) / length;
}

// Marks the farthest inner point, then repeats on both sides of it; first and last are already
// kept. The tolerance must not be negative: index then lies strictly between the ends, so the
// ranges shrink and the recursion stops.
void KeepFarthest(const std::vector<Vec2>& points, std::size_t first, std::size_t last, float tolerance,
                  std::vector<bool>& kept) {
    float farthest = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i)
        if (const float distance = DistanceToLine(points[i], points[first], points[last]); distance > farthest) {
            farthest = distance;
            index = i;
        }
    if (farthest <= tolerance)
        return;
    kept[index] = true;
    KeepFarthest(points, first, index, tolerance, kept);
    KeepFarthest(points, index, last, tolerance, kept);
}
} // namespace

std::vector<Vec2> SimplifyLine(const std::vector<Vec2>& points, float tolerance) {
    if (points.size() < 3)
        return points;
    std::vector<bool> kept(points.size(), false);
    kept.front() = kept.back() = true;
    KeepFarthest(points, 0, points.size() - 1, tolerance, kept);
    std::vector<Vec2> simplified;
    for (std::size_t i = 0; i < points.size(); ++i)
        if (kept[i])
            simplified.push_back(points[i]);
    return simplified;
}

Vec2 Rotated(Vec2 vector, float degrees) {
    float cos, sin;
    CosSin(degrees, cos, sin);
    return {vector.x * cos - vector.y * sin, vector.x * sin + vector.y * cos};
}

Vec2 DirectionAt(float degrees) {
    float cos, sin;
    CosSin(degrees, cos, sin);
    return {cos, sin};
}

float AngleOf(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * RadiansToDegrees;
}

float SignedAngle(Vec2 from, Vec2 to) {
    if (from == Vec2() || to == Vec2())
        return 0;
    const float cross = from.x * to.y - from.y * to.x;
    // Both arguments carry the product of the two lengths, which cancels, so neither vector needs
    // normalizing: (1, 0) to (0, 2) gives atan2(2, 0), 90 degrees.
    return std::atan2(cross, glm::dot(from, to)) * RadiansToDegrees;
}

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9))
        return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    // Runs three or four times by length; without a fourth pair alpha stays 1. In "#FF8000" the
    // pair 80 gives 8 * 16 + 0 = 128, about 0.502.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int byte = 0;
        for (const char digit : text.substr(1 + i * 2, 2)) {
            const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                              : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                              : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                             : -1;
            if (value < 0)
                return std::nullopt;
            byte = byte * 16 + value;
        }
        channels[i] = static_cast<float>(byte) / 255;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    float cos, sin;
    CosSin(degrees, cos, sin);
    // Scales first, then turns, then moves: 90 degrees with scale (2, 3) gives x = (0, 2) and y =
    // (-3, 0).
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 corners[] = {Point(rect.min), Point({rect.max.x, rect.min.y}), Point(rect.max),
                            Point({rect.min.x, rect.max.y})};
    Rect bounds{corners[0], corners[0]};
    for (const Vec2& corner : corners) {
        bounds.min = glm::min(bounds.min, corner);
        bounds.max = glm::max(bounds.max, corner);
    }
    return bounds;
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0)
        return {Vec2(), Vec2(), Vec2()};
    const Vec2 inverseX = Vec2(y.y, -x.y) / determinant;
    const Vec2 inverseY = Vec2(-y.x, x.x) / determinant;
    const Affine inverse{inverseX, inverseY, Vec2()};
    // The old origin must map back to zero: with both axes doubled and origin (4, 6), the new
    // origin is (-2, -3).
    return {inverseX, inverseY, -inverse.Vector(origin)};
}

} // namespace Velmora
