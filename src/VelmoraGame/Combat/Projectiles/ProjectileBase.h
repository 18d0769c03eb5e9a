#pragma once

#include "Engine/Content/Described.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Velmora {
class Collider2D;
}

namespace Velmora::Game {

/// A short-lived shot made from a template and launched once with Shoot; player attacks, counters, enemy throws and
/// trap volleys all use them. It ends with Stop (a hit, a counter, its range or its time), after which it removes
/// itself `cleanupDelay` seconds later unless `autoCleanup` is off.
///
///     const Ref<StraightLineProjectile> shot = Instantiate(shotTemplate, {.position = hand});
///     shot->Shoot(target, direction);     // between its wake and its start
class ProjectileBase : public MonoBehaviour {
public:
    /// A hit does not stop it.
    bool piercing = false;
    bool autoCleanup = true;
    /// Seconds between the stop and the removal.
    float cleanupDelay = 0.2f;
    Event<> BlockedEvent;
    Event<> HitEvent;
    Event<> HitRangeEvent;
    Event<> StoppedEvent;

    /// The range a telegraph draws for it.
    virtual float DisplayRange() const { return 0; }
    virtual void Shoot(Vec2 targetPos, Vec2 dir) = 0;
    /// A counter took it.
    virtual void OnCounterHit();
    /// The counter that took it has played out.
    virtual void OnCounterFinish();
    /// Its attack volume hit.
    virtual void OnHit();
    virtual void Stop();

    bool Stopped() const { return stopped_; }
    Ref<Collider2D> Collider() const { return col_; }
    /// From the shot to the target, as for a hazard; a shield that blocks a shot asks it which way to face.
    Vec3 GetDirectionTo(Vec3 target) const { return target - Position(); }

protected:
    /// Runs once the collider is found, as it wakes.
    virtual void OnAwake() {}
    /// Turns the object so that `spriteDirection`, the way its picture faces, points along `direction`.
    void Face(Vec2 direction, Vec3 spriteDirection);

private:
    VELMORA_DESCRIBED;

    void Awake() final;

    Ref<Collider2D> col_;
    bool stopped_ = false;
};

/// A projectile whose range player attack behaviours may change.
class IRangeProjectile {
public:
    virtual ~IRangeProjectile() = default;
    virtual float Range() const = 0;
    virtual void SetRange(float range) = 0;
};

/// A projectile whose speed player attack behaviours may change.
class ISpeedProjectile {
public:
    virtual ~ISpeedProjectile() = default;
    virtual float Speed() const = 0;
    virtual void SetSpeed(float speed) = 0;
};

/// The way a projectile's picture faces when it is not turned: to the left.
inline constexpr Vec3 DefaultSpriteDirection{-1, 0, 0};

} // namespace Velmora::Game
