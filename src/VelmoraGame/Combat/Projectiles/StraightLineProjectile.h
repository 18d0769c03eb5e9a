#pragma once

#include "VelmoraGame/Combat/Projectiles/TravellingProjectile.h"

namespace Velmora::Game {

/// Flies along its direction at a constant speed, and stops with HitRangeEvent once it has had time to cover its
/// range, unless something stopped it before.
class StraightLineProjectile : public TravellingProjectile {
public:
    void Shoot(Vec2 targetPos, Vec2 dir) override;

    /// Seconds of the current shot.
    float Duration() const { return duration_; }

private:
    VELMORA_DESCRIBED;

    float duration_ = 0;
};

} // namespace Velmora::Game
