/*
 * Runs a hazard that drops onto a spot: a wait under an indicator, a fall, then a landed state.
 * Drop builds the timeline as one tween sequence, whose callbacks lead through StartFall,
 * EnableHitbox and Land. With startFallen, Start goes straight to Land. Breaking is a separate
 * path that ends with the object's destruction. Hitbox and indicator are optional, and the events
 * fire without them too.
 */
#include "VelmoraGame/Combat/Hazards/FallHazard.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Tweens/Tweens.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Game {

namespace {

constexpr Vec3 FallingDirection{0, -1, 0};

} // namespace

void FallHazard::Start() {
    if (startFallen)
        Land();
}

void FallHazard::Drop(Vec3 targetPosition, float extraFallDelay) {
    GetObject().SetPosition(targetPosition);
    // Stays true until Land, so GetDirectionToHitTarget answers straight down during the wait as
    // well.
    isFalling_ = true;
    ShowIndicator(true);
    if (hitbox) {
        hitbox->GetObject().SetActive(false);
        // For a target of (3, 2, 0), fallHeight 5 and fallZHeight 1 put the hitbox at (3, 7, 1);
        // the tween then brings it to the target.
        hitbox->GetObject().SetPosition(targetPosition + Vec3(0, fallHeight, fallZHeight));
        hitbox->SetEnabled(false);
    }
    spawnedEvent.Invoke();

    const float fallStart = fallDelayBase + extraFallDelay;
    auto fall = Tweens::NewSequence(this);
    fall->AppendInterval(fallStart);
    if (hitbox) {
        std::shared_ptr<Tween> move = Tweens::Move(hitbox->GetObject(), targetPosition, fallTime);
        move->SetEase(Ease::Linear);
        fall->Append(std::move(move));
    } else {
        // A pause of the same length keeps Land at the same time without a hitbox.
        fall->AppendInterval(fallTime);
    }
    fall->InsertCallback(fallStart, {this, &FallHazard::StartFall});
    // hitboxActivateTime is a fraction of the fall, not seconds. With fallStart 1.5, fallTime 2
    // and a fraction of 0.75, StartFall runs at 1.5, EnableHitbox at 3.0 and Land at 3.5 seconds.
    fall->InsertCallback(fallStart + fallTime * hitboxActivateTime, {this, &FallHazard::EnableHitbox});
    fall->AppendCallback({this, &FallHazard::Land});
}

void FallHazard::StartFall() {
    if (hitbox)
        hitbox->GetObject().SetActive(true);
    ShowIndicator(false);
    fallStartedEvent.Invoke();
}

void FallHazard::EnableHitbox() {
    if (hitbox) {
        // Set before enabling, so that the hitbox never becomes active with the actions of an
        // earlier state.
        hitbox->actions = fallHitboxActions;
        hitbox->SetEnabled(true);
    }
    hitboxEnabledEvent.Invoke();
}

void FallHazard::Land() {
    isFalling_ = false;
    // Only the actions change here; a hitbox that the fall enabled stays enabled on the ground.
    if (hitbox)
        hitbox->actions = afterFallenHitboxActions;
    fallEndedEvent.Invoke();
    for (const Ref<Collider2D>& collider : enableAfterFall)
        if (collider)
            collider->SetEnabled(true);
}

void FallHazard::Break() {
    // A second call would otherwise repeat the event and schedule another removal.
    if (broken_)
        return;
    broken_ = true;
    breaktriggeredEvent.Invoke();
    RilletTools::Wait::ForSecondsThenDo(breakDestroyDelay, {this, &FallHazard::RemoveAfterBreak});
}

void FallHazard::RemoveAfterBreak() {
    // Invoked before Destroy, so listeners run while the object is still there.
    breakEvent.Invoke();
    GetObject().Destroy();
}

Vec3 FallHazard::GetDirectionToHitTarget(Vec3 target) const {
    return isFalling_ ? FallingDirection : Hazard::GetDirectionToHitTarget(target);
}

void FallHazard::ShowIndicator(bool shown) {
    if (fallTargetIndicator)
        fallTargetIndicator->SetActive(shown);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::FallHazard;
using Game::Hazard;

VELMORA_TYPE(FallHazard, Hazard) {
    type.Field("hitbox", &FallHazard::hitbox);
    type.Field("hitboxSprite", &FallHazard::hitboxSprite);
    type.Field("fallTargetIndicator", &FallHazard::fallTargetIndicator);
    type.Field("fallHeight", &FallHazard::fallHeight);
    type.Field("fallZHeight", &FallHazard::fallZHeight);
    type.Field("fallTime", &FallHazard::fallTime);
    type.Field("enableAfterFall", &FallHazard::enableAfterFall);
    type.Field("fallDelayBase", &FallHazard::fallDelayBase);
    type.Field("hitboxActivateTime", &FallHazard::hitboxActivateTime);
    type.Field("breakDestroyDelay", &FallHazard::breakDestroyDelay);
    type.Field("startFallen", &FallHazard::startFallen);
    type.Field("fallHitboxActions", &FallHazard::fallHitboxActions);
    type.Field("afterFallenHitboxActions", &FallHazard::afterFallenHitboxActions);
    type.Field("spawnedEvent", &FallHazard::spawnedEvent);
    type.Field("fallStartedEvent", &FallHazard::fallStartedEvent);
    type.Field("fallEndedEvent", &FallHazard::fallEndedEvent);
    type.Field("hitboxEnabledEvent", &FallHazard::hitboxEnabledEvent);
    type.Field("breaktriggeredEvent", &FallHazard::breaktriggeredEvent);
    type.Field("breakEvent", &FallHazard::breakEvent);
    type.Method("Break", &FallHazard::Break);
}

} // namespace Velmora
