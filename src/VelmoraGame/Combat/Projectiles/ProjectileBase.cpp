/*
 * Gives projectiles a common ending: a counter, or a hit on a shot that does not pierce, goes
 * through Stop, which turns the collider off, raises StoppedEvent and may schedule the object's
 * destruction. Derived classes do their own setup in OnAwake, which runs once the collider has
 * been looked up.
 */
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

void ProjectileBase::Awake() {
    col_ = GetComponent<Collider2D>();
    if (!col_)
        col_ = GetComponentInChildren<Collider2D>(Inactive::Include);
    OnAwake();
}

void ProjectileBase::OnCounterHit() {
    Stop();
}

void ProjectileBase::OnCounterFinish() {
    BlockedEvent.Invoke();
}

// Listeners of StoppedEvent run before those of HitEvent. A piercing shot only reports the hit and
// keeps its collider on.
void ProjectileBase::OnHit() {
    if (!piercing)
        Stop();
    HitEvent.Invoke();
}

void ProjectileBase::Stop() {
    stopped_ = true;
    if (col_)
        col_->SetEnabled(false);
    StoppedEvent.Invoke();
    // The object outlives the stop by cleanupDelay seconds; without autoCleanup nothing here
    // destroys it.
    if (autoCleanup)
        RilletTools::Wait::ForSecondsThenDo(cleanupDelay, {this, [this] { GetObject().Destroy(); }});
}

void ProjectileBase::Face(Vec2 direction, Vec3 spriteDirection) {
    // A zero direction has no angle, so the rotation stays as it was. Otherwise the sprite's own
    // direction is taken off: flying along (0, 1), a sprite drawn facing (1, 0) gets a quarter
    // turn and one drawn facing (0, 1) gets none.
    if (Normalized(direction) == Vec2(0))
        return;
    GetObject().SetRotation(AngleOf(direction) - AngleOf(Vec2(spriteDirection)));
}

} // namespace Velmora::Game

namespace Velmora {

using Game::ProjectileBase;

VELMORA_TYPE(ProjectileBase, MonoBehaviour) {
    type.Field("piercing", &ProjectileBase::piercing);
    type.Field("autoCleanup", &ProjectileBase::autoCleanup);
    type.Field("cleanupDelay", &ProjectileBase::cleanupDelay);
    type.Field("BlockedEvent", &ProjectileBase::BlockedEvent);
    type.Field("HitEvent", &ProjectileBase::HitEvent);
    type.Field("HitRangeEvent", &ProjectileBase::HitRangeEvent);
    type.Field("StoppedEvent", &ProjectileBase::StoppedEvent);
    type.Method("Stop", &ProjectileBase::Stop);
    type.Method("OnHit", &ProjectileBase::OnHit);
    type.Method("OnCounterHit", &ProjectileBase::OnCounterHit);
    type.Method("OnCounterFinish", &ProjectileBase::OnCounterFinish);
}

} // namespace Velmora
