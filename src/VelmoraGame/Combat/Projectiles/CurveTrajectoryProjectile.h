#pragma once

#include "Common/Geometry/BezierCurveTrajectory.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

#include <optional>

namespace Velmora {
class Rigidbody2D;
}

namespace Velmora::Game {

/// Flies an arc, the preset's Bezier curve from where it was shot to its landing point, at a constant speed along the
/// curve. The landing point lies along the direction given, at the target's distance or at its range; with
/// `overshootAllowed` it flies on past it along the last stretch until it has covered its range.
class CurveTrajectoryProjectile : public ProjectileBase, public IRangeProjectile, public ISpeedProjectile {
public:
    enum class TargetMode { ToTarget = 0, ByRange = 1 };

    TargetMode targetMode = TargetMode::ToTarget;
    Common::CubicBezierPreset preset;
    /// Units a second along the curve.
    float speed = 12;
    /// Units along the curve.
    float range = 13;
    bool overshootAllowed = true;
    bool faceDirection = true;
    Vec3 spriteDirection = DefaultSpriteDirection;

    float DisplayRange() const override { return range; }
    void Shoot(Vec2 targetPos, Vec2 dir) override;
    void Stop() override;

    float Range() const override { return range; }
    void SetRange(float value) override { range = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    /// The landing point of the current shot.
    Vec2 Target() const { return target_; }
    Vec2 Direction() const { return direction_; }
    bool Traveling() const { return traveling_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Update() override;
    void OnRangeReached();

    Ref<Rigidbody2D> rb_;
    Vec2 target_{0};
    Vec2 direction_{0};
    std::optional<Common::BezierCurveTrajectory> trajectory_;
    RilletTools::Timer movementTimer_;
    bool traveling_ = false;
};
VELMORA_ENUM(CurveTrajectoryProjectile::TargetMode, ToTarget, ByRange);

} // namespace Velmora::Game
