#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Geometry/BezierCurveTrajectory.h"
#include "Engine/Core/Component.h"

#include <optional>

namespace Velmora {
class LineRenderer;
}

namespace Velmora::Common {

/// Draws the first part of a Bezier arc from its own position to a target with the line renderer on its object.
class BezierCurveTrajectoryDisplay final : public MonoBehaviour {
public:
    /// The end of the arc.
    Vec3 target{};
    CubicBezierPreset preset;
    /// At both ends of the line.
    float width = 0.25f;
    /// Redraw every frame; otherwise only when the target moves.
    bool alwaysRefresh = true;
    /// The part of the path drawn, from 0 to 1; past 1 the line goes on along the arc's last segment.
    float distanceT = 0;
    /// How far past the end the line reaches at a `distanceT` of 1.
    float trajectoryOvershoot = 1;

    void Refresh();
    const Ref<LineRenderer>& Line() const { return lr_; }
    const std::optional<BezierCurveTrajectory>& Trajectory() const { return trajectory_; }

private:
    VELMORA_DESCRIBED;
    void Awake() override;
    void Update() override;
    void OnTargetMoved(Vec3 previous, Vec3 next);

    Ref<LineRenderer> lr_;
    Basics::TrackedVariable<Vec3> targetPos_;
    std::optional<BezierCurveTrajectory> trajectory_;
};

} // namespace Velmora::Common
