/*
 * Turns a curve preset into line points. `Update` feeds `target` into a tracked variable whose
 * callback redraws on a move, while `alwaysRefresh` redraws every frame instead. `Refresh` can
 * also be called directly, and there is no trajectory before its first run.
 */
#include "Common/Utils/Bezier/BezierCurveTrajectoryDisplay.h"

#include "Engine/Content/Type.h"
#include "Engine/Rendering/LineRenderer.h"

namespace Velmora::Common {

void BezierCurveTrajectoryDisplay::Awake() {
    lr_ = GetComponent<LineRenderer>();
    if (lr_) {
        lr_->useWorldSpace = true;
        // `width` is read only here, so a later change does not reach the line.
        lr_->width = AnimationCurve::Constant(width);
    }
    targetPos_ = Basics::TrackedVariable<Vec3>(Vec3(), {this, &BezierCurveTrajectoryDisplay::OnTargetMoved});
}

void BezierCurveTrajectoryDisplay::Update() {
    targetPos_ = target;
    if (alwaysRefresh)
        Refresh();
}

void BezierCurveTrajectoryDisplay::OnTargetMoved(Vec3 /*previous*/, Vec3 /*next*/) {
    // `Update` already redraws in the other mode, so this avoids building the arc twice in one
    // frame.
    if (!alwaysRefresh)
        Refresh();
}

void BezierCurveTrajectoryDisplay::Refresh() {
    trajectory_ = preset.GenerateTrajectory(Position2D(), Vec2(target));
    // The fraction covers length plus overshoot: for a length of 9 and an overshoot of 1, 0.5
    // draws 5 units and 0.9 just reaches the target.
    if (lr_)
        lr_->positions = trajectory_->GetSubPath(distanceT * (trajectory_->TotalLength() + trajectoryOvershoot));
}

} // namespace Velmora::Common

namespace Velmora {
using Common::BezierCurveTrajectoryDisplay;
VELMORA_TYPE(BezierCurveTrajectoryDisplay, MonoBehaviour) {
    type.Field("target", &BezierCurveTrajectoryDisplay::target);
    type.Field("preset", &BezierCurveTrajectoryDisplay::preset);
    type.Field("width", &BezierCurveTrajectoryDisplay::width);
    type.Field("alwaysRefresh", &BezierCurveTrajectoryDisplay::alwaysRefresh);
    type.Field("distanceT", &BezierCurveTrajectoryDisplay::distanceT);
    type.Field("trajectoryOvershoot", &BezierCurveTrajectoryDisplay::trajectoryOvershoot);
}
} // namespace Velmora
