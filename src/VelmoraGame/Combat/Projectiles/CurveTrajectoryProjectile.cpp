#include "VelmoraGame/Combat/Projectiles/CurveTrajectoryProjectile.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora::Game {

void CurveTrajectoryProjectile::OnAwake() {
    rb_ = GetComponent<Rigidbody2D>();
}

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
    target_ = origin + distance * dir;
    direction_ = dir;
    trajectory_ = preset.GenerateTrajectory(origin, target_);
    movementTimer_.Restart();
    traveling_ = true;
}

void CurveTrajectoryProjectile::Update() {
    if (!traveling_)
        return;
    const float distance = movementTimer_.ElapsedSeconds() * speed;
    const auto [point, segment] = trajectory_->EvaluateByDistance(distance);
    GetObject().SetPosition(Vec3(point.x, point.y, GetObject().Position().z));
    if (faceDirection)
        Face(Vec2(segment), spriteDirection);
    if (distance >= range || (!overshootAllowed && distance > trajectory_->TotalLength()))
        OnRangeReached();
}

void CurveTrajectoryProjectile::OnRangeReached() {
    if (!traveling_)
        return;
    Stop();
    HitRangeEvent.Invoke();
}

void CurveTrajectoryProjectile::Stop() {
    if (rb_)
        rb_->SetVelocity(Vec2(0));
    traveling_ = false;
    ProjectileBase::Stop();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::CurveTrajectoryProjectile;
using Game::ProjectileBase;

VELMORA_TYPE(CurveTrajectoryProjectile, ProjectileBase) {
    type.Field("targetMode", &CurveTrajectoryProjectile::targetMode);
    type.Field("preset", &CurveTrajectoryProjectile::preset);
    type.Field("speed", &CurveTrajectoryProjectile::speed);
    type.Field("range", &CurveTrajectoryProjectile::range);
    type.Field("overshootAllowed", &CurveTrajectoryProjectile::overshootAllowed);
    type.Field("faceDirection", &CurveTrajectoryProjectile::faceDirection);
    type.Field("spriteDirection", &CurveTrajectoryProjectile::spriteDirection);
}

} // namespace Velmora
