/*
 * Turns an effect once and stops it after a delay, without giving it a velocity. Shoot does both,
 * called from outside or by OnAwake when `autoShoot` is set.
 */
#include "VelmoraGame/Combat/Projectiles/StationaryProjectile.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

void StationaryProjectile::OnAwake() {
    // Passing the picture's own facing as the direction leaves the effect looking as it does
    // unturned.
    if (autoShoot)
        Shoot(Vec2(0), Vec2(spriteDirection));
}

void StationaryProjectile::Shoot(Vec2 /*targetPos*/, Vec2 dir) {
    if (faceDirection)
        Face(dir, spriteDirection);
    // `duration` is read here, so a later change does not move the end of this shot.
    RilletTools::Wait::ForSecondsThenDo(duration, {this, &StationaryProjectile::Stop});
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ProjectileBase;
using Game::StationaryProjectile;

VELMORA_TYPE(StationaryProjectile, ProjectileBase) {
    type.Field("duration", &StationaryProjectile::duration);
    type.Field("autoShoot", &StationaryProjectile::autoShoot);
    type.Field("faceDirection", &StationaryProjectile::faceDirection);
    type.Field("spriteDirection", &StationaryProjectile::spriteDirection);
}

} // namespace Velmora
