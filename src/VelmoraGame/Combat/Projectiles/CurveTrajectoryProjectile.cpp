/*
 * Shoot fixes the landing point, builds the curve to it and restarts the clock; Update turns the
 * elapsed time into a distance along that curve and places the object there. Each position comes
 * from the total time, so frame steps add up no error. StartTraveling comes last in Shoot because
 * Update reads the trajectory as soon as the shot travels.
 */
#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"

namespace Velmora::Game {

void CurveTrajectoryProjectile::Shoot(Vec2 targetPos, Vec2 dir) {
    Log::Info("Throwing: ({}, {}), ({}, {})", targetPos.x, targetPos.y, dir.x, dir.y);
    const Vec2 origin = GetObject().Position2D();
    float distance = 0;
    switch (targetMode) {
    case TargetMode::ByRange:
        distance = range;
        break;
    case TargetMode::ToTarget:
        distance = glm::distance(origin, targetPos);
        break;
    default:
        throw InvalidOperationError("unknown target mode {}", static_cast<int>(targetMode));
    }
    // In ToTarget mode targetPos gives only the distance: from (1, 0) with target (4, 4) that is
    // 5, and direction (1, 0) lands at (6, 0). The direction must have length 1, or it stretches
    // the distance.
    target_ = origin + distance * dir;
    direction_ = dir;
    trajectory_ = preset.GenerateTrajectory(origin, target_);
    movementTimer_.Restart();
    StartTraveling();
}

void CurveTrajectoryProjectile::Update() {
    if (!Traveling())
        return;
    const float distance = movementTimer_.ElapsedSeconds() * speed;
    const auto [point, segment] = trajectory_->EvaluateByDistance(distance);
    GetObject().SetPosition(Vec3(point.x, point.y, GetObject().Position().z));
    if (faceDirection)
        Face(Vec2(segment), spriteDirection);
    // With range 13 and a curve 10 long, the flight ends just past 10, or at 13 when overshoot is
    // allowed. A curve longer than the range is cut off at the range.
    if (distance >= range || (!overshootAllowed && distance > trajectory_->TotalLength()))
        OnRangeReached();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CurveTrajectoryProjectile;
using Game::TravellingProjectile;

VELMORA_TYPE(CurveTrajectoryProjectile, TravellingProjectile) {
    type.Field("targetMode", &CurveTrajectoryProjectile::targetMode);
    type.Field("preset", &CurveTrajectoryProjectile::preset);
    type.Field("overshootAllowed", &CurveTrajectoryProjectile::overshootAllowed);
}

} // namespace Velmora
