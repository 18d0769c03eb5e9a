#pragma once

#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

namespace Velmora {
class Rigidbody2D;
}

namespace Velmora::Game {

/// A shot that travels a range at a speed and then stops with HitRangeEvent, unless something stopped it first;
/// the straight and the arc projectiles differ only in their path.
class TravellingProjectile : public ProjectileBase, public IRangeProjectile, public ISpeedProjectile {
public:
    /// Units.
    float range = 16;
    /// Units a second.
    float speed = 12;
    bool faceDirection = true;
    Vec3 spriteDirection = DefaultSpriteDirection;

    float DisplayRange() const override { return range; }
    void Stop() override;

    float Range() const override { return range; }
    void SetRange(float value) override { range = value; }
    float Speed() const override { return speed; }
    void SetSpeed(float value) override { speed = value; }
    bool Traveling() const { return traveling_; }

protected:
    Ref<Rigidbody2D> Body() const { return rb_; }
    void StartTraveling() { traveling_ = true; }
    /// The end of the range: a shot still on its way stops and says so.
    void OnRangeReached();

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;

    Ref<Rigidbody2D> rb_;
    bool traveling_ = false;
};

} // namespace Velmora::Game
