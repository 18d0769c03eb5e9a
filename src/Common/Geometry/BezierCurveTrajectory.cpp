/*
 * Samples a cubic Bezier curve once, on construction, and answers distance queries from the
 * resulting table. FindSegment walks the segment lengths to find where a distance falls, and
 * PointOn moves along that segment. Entry k of lengthsLookup_ is the length between samples k and
 * k + 1, so it holds one entry fewer than lookupPath_. The preset turns two end points into
 * control points and builds such a path.
 */
#include "Common/Geometry/BezierCurveTrajectory.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

namespace {
// A segment shorter than this has no direction.
constexpr float MinSegmentLength = 1e-5f;
} // namespace

BezierCurveTrajectory::BezierCurveTrajectory(std::array<Vec2, 2> path, std::array<Vec2, 2> controlPoints,
                                             int lookupPoints)
    : path_(path), controlPoints_(controlPoints), lookupPoints_(lookupPoints) {
    // The two ends come on top of the inner samples: 10 lookup points give 12 samples at t = 0,
    // 1/11 and so on to 1, and 11 segments.
    const int samples = std::max(lookupPoints + 2, 0);
    for (int i = 0; i < samples; ++i) {
        const Vec2 sample = Evaluate(static_cast<float>(i) / static_cast<float>(lookupPoints + 1));
        lookupPath_.emplace_back(sample.x, sample.y, 0);
        if (i > 0) {
            lengthsLookup_.push_back(glm::distance(lookupPath_[lookupPath_.size() - 2], lookupPath_.back()));
            totalLength_ += lengthsLookup_.back();
        }
    }
}

Vec2 BezierCurveTrajectory::Evaluate(float t) const {
    const float u = 1 - t;
    return u * u * u * path_[0] + 3 * t * u * u * controlPoints_[0] + 3 * t * t * u * controlPoints_[1] +
           t * t * t * path_[1];
}

BezierCurveTrajectory::Segment BezierCurveTrajectory::FindSegment(float distance) const {
    if (lookupPath_.size() < 2)
        throw InvalidOperationError("A trajectory with {} lookup points has no segments", lookupPoints_);
    const std::size_t last = lookupPath_.size() - 2;
    float start = 0;
    // Stops short of the last segment, which takes whatever is left. With lengths 2, 3 and 4,
    // distance 4 gives segment 1 starting at 2, and distance 20 gives segment 2 starting at 5. A
    // distance exactly on a joint belongs to the earlier segment.
    for (std::size_t k = 0; k < last; ++k) {
        if (start + lengthsLookup_[k] >= distance)
            return {k, start};
        start += lengthsLookup_[k];
    }
    return {last, start};
}

Vec3 BezierCurveTrajectory::PointOn(const Segment& segment, float distance) const {
    const Vec3 v = lookupPath_[segment.index + 1] - lookupPath_[segment.index];
    const float length = glm::length(v);
    // A segment of almost no length yields its start sample instead of a division by zero.
    const Vec3 direction = length > MinSegmentLength ? v / length : Vec3(0);
    return lookupPath_[segment.index] + direction * (distance - segment.start);
}

std::pair<Vec3, Vec3> BezierCurveTrajectory::EvaluateByDistance(float distance) const {
    const Segment segment = FindSegment(distance);
    return {PointOn(segment, distance), lookupPath_[segment.index + 1] - lookupPath_[segment.index]};
}

std::vector<Vec3> BezierCurveTrajectory::GetSubPath(float distance) const {
    const Segment segment = FindSegment(distance);
    // The + 1 keeps the segment's own start sample: index 1 copies samples 0 and 1.
    std::vector<Vec3> points(lookupPath_.begin(), lookupPath_.begin() + static_cast<std::ptrdiff_t>(segment.index) + 1);
    points.push_back(PointOn(segment, distance));
    return points;
}

BezierCurveTrajectory CubicBezierPreset::GenerateTrajectory(Vec2 p0, Vec2 p1) const {
    const Vec2 d = p1 - p0;
    const float length = glm::length(d);
    // d turned a quarter to the left, with d's length. From (0, 0) to (10, 0) it is (0, 10), so
    // the default c0 of (0.1, 0.1) puts the first control point at (1, 1).
    const Vec2 n(-d.y, d.x);
    const Vec2 first = p0 + c0.x * d + c0.y * n + length * c0Offset;
    const Vec2 second = p0 + c1.x * d + c1.y * n + length * c1Offset;
    return {{p0, p1}, {first, second}, lookupSize};
}

} // namespace Velmora::Common

namespace Velmora {
using Common::CubicBezierPreset;
VELMORA_TYPE(CubicBezierPreset) {
    type.Field("c0", &CubicBezierPreset::c0);
    type.Field("c1", &CubicBezierPreset::c1);
    type.Field("c0Offset", &CubicBezierPreset::c0Offset);
    type.Field("c1Offset", &CubicBezierPreset::c1Offset);
    type.Field("lookupSize", &CubicBezierPreset::lookupSize);
}
} // namespace Velmora
