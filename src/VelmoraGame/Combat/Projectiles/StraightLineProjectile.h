#pragma once

#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

namespace Velmora {
class Rigidbody2D;
}

namespace Velmora::Game {

/// Flies along its direction at a constant speed, and stops with HitRangeEvent once it has had time to cover its
/// range, unless something stopped it before.
class StraightLineProjectile : public ProjectileBase, public IRangeProjectile, public ISpeedProjectile {
public:
    /// Units.
    float range = 16;
    /// Units a second.
    float speed = 12;
    bool faceDirection = true;
    Vec3 spriteDirection = DefaultSpriteDirection;

    float DisplayRange() const override { return range; }
    void Shoot(Vec2 targetPos, Vec2 dir) override;
    void Stop() override;

    float Range() const override { return range; }
    void SetRange(float value) override { range = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool Traveling() const { return traveling_; }
    /// Seconds of the current shot.
    float Duration() const { return duration_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void OnRangeReached();

    Ref<Rigidbody2D> rb_;
    float duration_ = 0;
    bool traveling_ = false;
};

} // namespace Velmora::Game
