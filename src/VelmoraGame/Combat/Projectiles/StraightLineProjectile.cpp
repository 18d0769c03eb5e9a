/*
 * Launches a shot at constant velocity and turns its range into a time, after which the base class
 * ends the flight.
 */
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

void StraightLineProjectile::Shoot(Vec2 /*targetPos*/, Vec2 dir) {
    // OnRangeReached ignores a shot that is not marked as travelling.
    StartTraveling();
    if (faceDirection)
        Face(dir, spriteDirection);
    if (Body())
        Body()->SetVelocity(Normalized(dir) * speed);
    // With the defaults, 16 / 12 = 1.33 s. Range and speed are read once, so changes to them must
    // come before Shoot.
    duration_ = range / speed;
    RilletTools::Wait::ForSecondsThenDo(duration_, {this, [this] { OnRangeReached(); }});
}

} // namespace Velmora::Game

namespace Velmora {

using Game::StraightLineProjectile;
using Game::TravellingProjectile;

VELMORA_TYPE(StraightLineProjectile, TravellingProjectile) {}

} // namespace Velmora
