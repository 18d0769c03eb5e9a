/*
 * Holds the body and the travelling flag for shots that fly a range. A derived Shoot calls
 * StartTraveling and later OnRangeReached; Stop clears the flag.
 */
#include "VelmoraGame/Combat/Projectiles/TravellingProjectile.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Rigidbody2D.h"

namespace Velmora::Game {

void TravellingProjectile::OnAwake() {
    rb_ = GetComponent<Rigidbody2D>();
}

void TravellingProjectile::OnRangeReached() {
    // The derived class's wait can end after a hit has stopped the shot; the cleared flag then
    // prevents a second stop and a false HitRangeEvent.
    if (!traveling_)
        return;
    Stop();
    HitRangeEvent.Invoke();
}

void TravellingProjectile::Stop() {
    if (rb_)
        rb_->SetVelocity(Vec2(0));
    traveling_ = false;
    ProjectileBase::Stop();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ProjectileBase;
using Game::TravellingProjectile;

VELMORA_TYPE(TravellingProjectile, ProjectileBase) {
    type.Field("range", &TravellingProjectile::range);
    type.Field("speed", &TravellingProjectile::speed);
    type.Field("faceDirection", &TravellingProjectile::faceDirection);
    type.Field("spriteDirection", &TravellingProjectile::spriteDirection);
}

} // namespace Velmora
