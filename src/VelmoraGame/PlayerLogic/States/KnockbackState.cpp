/*
 * Moves the body along a direction at constant speed, then keeps it in the state until the stun is
 * over. Begin starts the movement at once or leaves it to Tick after the delay; until then
 * timeInKnockback_ is empty and both ticks hold back. The stun counts from the start of the
 * movement and includes it.
 */
#include "VelmoraGame/PlayerLogic/States/KnockbackState.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/PlayerLogic/PlayerIds.h"

namespace Velmora::Game {

namespace {
constexpr const char* HitAnimation = "knockback";
constexpr const char* ShoveAnimation = "kirsa-shoved";
constexpr const char* DownAnimation = "knockdown";
constexpr const char* GetUpAnimation = "knockdown-up";
constexpr const char* IdleAnimation = "idle";
} // namespace

KnockbackState::KnockbackState(Vec2 direction, float distance, float knockbackDuration, float duration, bool tookDamage,
                               float delay)
    : direction_(direction), distance_(distance), knockbackDuration_(knockbackDuration), duration_(duration),
      speed_(distance / knockbackDuration), tookDamage_(tookDamage), delay_(delay) {
    Log::Info("Shove for dir:({:.2f}, {:.2f}), dist:{}, knockbackTime:{}, duration:{}", direction.x, direction.y,
              distance, knockbackDuration, duration);
}

void KnockbackState::Begin() {
    // Clears the speed of the state before, which would otherwise carry the body through the
    // delay.
    SetVelocity(Vec2(0));
    if (!tookDamage_)
        Body().FireTrigger(PlayerTriggerIds::TookShoveHit);
    if (delay_ == 0)
        StartMovement();
}

void KnockbackState::StartMovement() {
    timeInKnockback_ = RilletTools::Timer::CreateAndStart();
    travelled_ = 0;
    SetVelocity(direction_ * speed_);
    PlayMovementAnimation();
    // The animator may take the request of the state that was left in this frame; asking again a frame later wins.
    RilletTools::Wait::OneFrameThenDo({Body(), [self = SharedAs<KnockbackState>()] {
                                           if (self->IsActive())
                                               self->PlayMovementAnimation();
                                       }});
    if (PlayerActionsController* actions = Player().ActionsController())
        actions->OnPlayerKnockback();
}

void KnockbackState::PlayMovementAnimation() {
    if (Body().animator)
        Body().animator->Play(tookDamage_ ? HitAnimation : ShoveAnimation);
}

void KnockbackState::FixedTick() {
    if (!timeInKnockback_)
        return;
    const float remaining = knockbackDuration_ - travelled_;
    if (remaining <= 0) {
        SetVelocity(Vec2(0));
        return;
    }
    const float step = Time::Delta();
    // The last step is slowed to end on the exact distance. With 0.05 s of movement and steps of
    // 0.02 s, the third has 0.01 s left and runs at half speed; the fourth sets zero.
    if (remaining < step)
        SetVelocity(direction_ * speed_ * (remaining / step));
    travelled_ += step;
}

void KnockbackState::Tick() {
    if (!timeInKnockback_) {
        if (TimeInState() > delay_)
            StartMovement();
        return;
    }
    const float elapsed = timeInKnockback_->ElapsedSeconds();
    // With 0.3 s of movement and a stun of 1 s, the player lies down after 0.3 s, gets up after
    // 0.8 s and is released after 1 s. With a stun of 0.4 s this branch holds as soon as the
    // movement ends, so the player never lies down.
    if (elapsed > knockbackDuration_ && duration_ - elapsed < GetUpTime) {
        if (isDown_) {
            isDown_ = false;
            if (Body().animator)
                Body().animator->Play(GetUpAnimation);
        }
    } else if (elapsed > knockbackDuration_ && !isDown_) {
        isDown_ = true;
        if (Body().animator)
            Body().animator->Play(DownAnimation);
    }
    if (elapsed > duration_)
        ResetState();
}

void KnockbackState::End() {
    if (Body().animator)
        Body().animator->Play(IdleAnimation);
}

void KnockbackState::SetVelocity(Vec2 velocity) {
    if (Body().rb)
        Body().rb->SetVelocity(velocity);
}

} // namespace Velmora::Game
