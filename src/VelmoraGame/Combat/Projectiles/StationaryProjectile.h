#pragma once

#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

namespace Velmora::Game {

/// An effect that stays where it was made for `duration` seconds, then stops; with `autoShoot` it starts itself.
class StationaryProjectile : public ProjectileBase {
public:
    /// Seconds.
    float duration = 2;
    bool autoShoot = false;
    bool faceDirection = true;
    Vec3 spriteDirection = DefaultSpriteDirection;

    void Shoot(Vec2 targetPos, Vec2 dir) override;

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
};

} // namespace Velmora::Game
