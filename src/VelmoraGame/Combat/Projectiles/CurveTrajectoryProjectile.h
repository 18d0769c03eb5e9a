#pragma once

#include "Common/Geometry/BezierCurveTrajectory.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Combat/Projectiles/TravellingProjectile.h"

#include <optional>

namespace Velmora::Game {

/// Flies an arc, the preset's Bezier curve from where it was shot to its landing point, at a constant speed along the
/// curve. The landing point lies along the direction given, at the target's distance or at its range; with
/// `overshootAllowed` it flies on past it along the last stretch until it has covered its range.
class CurveTrajectoryProjectile : public TravellingProjectile {
public:
    enum class TargetMode { ToTarget = 0, ByRange = 1 };

    TargetMode targetMode = TargetMode::ToTarget;
    Common::CubicBezierPreset preset;
    bool overshootAllowed = true;

    /// Its range and speed run along the curve; an arc falls shorter than a straight shot.
    CurveTrajectoryProjectile() { range = 13; }

    void Shoot(Vec2 targetPos, Vec2 dir) override;

    /// The landing point of the current shot.
    Vec2 Target() const { return target_; }
    Vec2 Direction() const { return direction_; }

private:
    VELMORA_DESCRIBED;

    void Update() override;

    Vec2 target_{0};
    Vec2 direction_{0};
    std::optional<Common::BezierCurveTrajectory> trajectory_;
    RilletTools::Timer movementTimer_;
};
VELMORA_ENUM(CurveTrajectoryProjectile::TargetMode, ToTarget, ByRange);

} // namespace Velmora::Game
