#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

void StraightLineProjectile::OnAwake() {
    rb_ = GetComponent<Rigidbody2D>();
}

void StraightLineProjectile::Shoot(Vec2 /*targetPos*/, Vec2 dir) {
    traveling_ = true;
    if (faceDirection)
        Face(dir, spriteDirection);
    if (rb_)
        rb_->SetVelocity(Normalized(dir) * speed);
    duration_ = range / speed;
    RilletTools::Wait::ForSecondsThenDo(duration_, {this, &StraightLineProjectile::OnRangeReached});
}

void StraightLineProjectile::OnRangeReached() {
    if (!traveling_)
        return;
    Stop();
    HitRangeEvent.Invoke();
}

void StraightLineProjectile::Stop() {
    if (rb_)
        rb_->SetVelocity(Vec2(0));
    traveling_ = false;
    ProjectileBase::Stop();
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ProjectileBase;
using Game::StraightLineProjectile;

VELMORA_TYPE(StraightLineProjectile, ProjectileBase) {
    type.Field("range", &StraightLineProjectile::range);
    type.Field("speed", &StraightLineProjectile::speed);
    type.Field("faceDirection", &StraightLineProjectile::faceDirection);
    type.Field("spriteDirection", &StraightLineProjectile::spriteDirection);
}

} // namespace Velmora
