#pragma once

#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/Combat/Projectiles/TelegraphAim.h"

namespace Velmora {
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Game {

class CounterableHitbox;
class PlayerCharacter;
class ProjectileIndicator;

/// A shot in two parts: it drifts out faded and harmless along the way it was thrown, aims at the player behind a
/// telegraph line while it prepares (the aim locks part way), then turns solid and darts along the locked line.
class RedirectToTargetProjectile : public ProjectileBase {
public:
    struct MoveParams {
        /// Units.
        float range = 16;
        /// Units a second.
        float speed = 12;
        /// Seconds to cover the range.
        float Duration() const { return range / speed; }
    };

    Ref<CounterableHitbox> hitbox;
    /// The telegraph, hidden until the preparation.
    Ref<ProjectileIndicator> indicator;
    Ref<ParticleSystem> prepParticles;
    Ref<SpriteRenderer> sr;
    MoveParams prepMovement;
    MoveParams throwMovement;
    /// Seconds from the shot to the preparation.
    float prepDelay = 0.25f;
    /// Seconds of aiming.
    float prepDuration = 0.5f;
    float prepLineWidth = 0.25f;
    /// The part of the preparation after which the aim stops following the player.
    float aimLockNormalizedTime = 0.5f;
    Event<> redirectEvent;
    bool faceDirection = true;
    Vec3 spriteDirection = DefaultSpriteDirection;

    void Shoot(Vec2 targetPos, Vec2 dir) override;
    void Stop() override;

    bool RunningPrep() const { return runningPrep_; }
    bool LockedAim() const { return aim_.Locked(); }
    Vec2 LockedPosition() const { return aim_.LockedPosition(); }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void Update() override;
    void Throw(Vec2 direction, const MoveParams& movement);
    void EndDrift();
    void StartPrep();
    void FinishPrep();
    void OnRangeReached();
    void AimAtLockedPosition();
    void ShowIndicator(bool shown);

    Ref<Rigidbody2D> rb_;
    Ref<PlayerCharacter> player_;
    TelegraphAim aim_;
    Color colorBase_ = Color::White();
    bool runningPrep_ = false;
    bool thrown_ = false;
};

} // namespace Velmora::Game
