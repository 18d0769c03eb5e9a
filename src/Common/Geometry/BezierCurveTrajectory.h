#pragma once

#include "Engine/Core/Math.h"

#include <array>
#include <utility>
#include <vector>

namespace Velmora::Common {

/// A cubic Bezier path sampled into a polyline with a length table, which curved projectiles follow by distance and
/// telegraph lines draw. Samples are even in the curve's parameter, not in length; along each segment a point moves
/// linearly, and distances before the start or past the end go on along the first or last segment's line.
class BezierCurveTrajectory {
public:
    /// `path` holds the start and the end; `lookupPoints` inner samples are taken between them.
    BezierCurveTrajectory(std::array<Vec2, 2> path, std::array<Vec2, 2> controlPoints, int lookupPoints);

    Vec2 Evaluate(float t) const;
    /// The point at that arc length, and the vector of the segment that holds it (end sample minus start sample).
    std::pair<Vec3, Vec3> EvaluateByDistance(float distance) const;
    /// The samples from the start up to that distance, then the point at it.
    std::vector<Vec3> GetSubPath(float distance) const;
    const std::vector<Vec3>& Path() const { return lookupPath_; }
    float TotalLength() const { return totalLength_; }

private:
    struct Segment {
        std::size_t index;
        float start;
    };
    /// Throws InvalidOperationError for a lookup of fewer than two samples.
    Segment FindSegment(float distance) const;
    Vec3 PointOn(const Segment& segment, float distance) const;

    std::array<Vec2, 2> path_;
    std::array<Vec2, 2> controlPoints_;
    int lookupPoints_;
    std::vector<Vec3> lookupPath_;
    std::vector<float> lengthsLookup_;
    float totalLength_ = 0;
};

/// The shape of a curved throw, in the frame of its end points, so that it scales and turns with them: x runs from
/// start to end and y to the left of travel, both in units of the whole segment.
struct CubicBezierPreset {
    Vec2 c0{0.1f, 0.1f};
    Vec2 c1{0.9f, 0.1f};
    /// World-axis offsets, in units of the end points' distance.
    Vec2 c0Offset{0, 0};
    Vec2 c1Offset{0, 0};
    int lookupSize = 10;

    BezierCurveTrajectory GenerateTrajectory(Vec2 p0, Vec2 p1) const;
};

} // namespace Velmora::Common
