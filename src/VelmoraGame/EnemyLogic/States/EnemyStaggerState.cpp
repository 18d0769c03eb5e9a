/*
 * Knocks the enemy back, holds it for the stagger time, then plays a recovery and resets the
 * state. The stopwatch is the clock of the whole stagger: it stays stopped until DoKnockback, and
 * Update does nothing before that. An active chain ball postpones the knockback until its
 * destroyed event. Dash, ball and recovery callbacks can all arrive late, so each checks that the
 * state is still active before acting.
 */
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/States/StaggerArmorHold.h"

namespace Velmora::Game {

// Leaves the distance at 0, so this form staggers in place without a dash.
EnemyStaggerState::EnemyStaggerState(float stagger) : stagger_(stagger) {}

EnemyStaggerState::EnemyStaggerState(Vec3 direction, float distance, float stagger, std::optional<float> speedOverride,
                                     bool showWeapon, bool invulnerable)
    : direction_(direction), distance_(distance), stagger_(stagger), speedOverride_(speedOverride),
      showWeapon_(showWeapon), invulnerable_(invulnerable) {}

void EnemyStaggerState::Begin() {
    AddStatModifier();
    PlayAnimation();
    if (const Ref<EnemyChainBall>& ball = Context()->ActiveBall()) {
        // The enemy faces its ball, and the knockback (with the stagger time) waits until the ball is gone.
        direction_ = Normalized(Body().Position() - ball->Position());
        // The stagger may be over before the ball is destroyed; a knockback then would push an
        // enemy that is already in another state.
        ball->destroyedEvent.Subscribe(this, [this] {
            if (IsActive())
                DoKnockback();
        });
    } else {
        DoKnockback();
    }
    // Must follow the ball branch, which can replace direction_. With the enemy at (5, 0) and the
    // ball at (2, 0), direction_ is (1, 0) and the facing (-1, 0), towards the ball.
    Context()->LockCustomDirection(-direction_);
}

// Undoes what Begin set up, the direction lock and the armour modifier, however the state is left.
void EnemyStaggerState::End() {
    Context()->OnStaggerEnd();
    Context()->DisableDirectionLock();
    RemoveStatModifier();
}

void EnemyStaggerState::Update() {
    if (recovering_ || !stopwatch_.IsRunning() || stopwatch_.ElapsedSeconds() <= stagger_)
        return;
    // Set before the recovery starts, so that later frames neither fire the trigger nor start the
    // clip again.
    recovering_ = true;
    Body().FireTrigger(EnemyTriggerIds::StaggerRecover);
    AnimateRecoverIfHasIt({this, [this] {
                               // A play-once callback also comes when another clip replaced this one; by then the
                               // stagger may be over.
                               if (IsActive())
                                   DoStateReset();
                           }});
}

std::shared_ptr<CounterContext> EnemyStaggerState::OnCounteredBy(ICountererUnit&, bool) {
    throw InvalidOperationError("{} cannot be countered: its attack volumes are off", DebugName());
}

void EnemyStaggerState::DoKnockback() {
    // Time runs from the start of the dash, not its end, so a short stagger can finish while the
    // dash is still under way.
    stopwatch_.Restart();
    if (distance_ > 0)
        StartDash();
}

void EnemyStaggerState::StartDash() {
    const EnemyBody& body = Body();
    body.seeker->PerformDash(direction_, distance_, speedOverride_.value_or(body.DisarmKnockbackSpeed),
                             {this, &EnemyStaggerState::OnDashOver}, &body.pushedCurve);
}

void EnemyStaggerState::OnDashOver() {
    // Clears the seeker's target after the push, but must not wipe one that a following state has
    // set.
    if (IsActive())
        Body().seeker->SetTarget(Ref<SceneObject>());
}

void EnemyStaggerState::PlayAnimation() {
    const EnemyBody& body = Body();
    // Neither call takes a callback: the stopwatch, not the clip's length, decides when the
    // knockback ends.
    if (body.animationParameters.loopKnockback)
        body.animationPlayer->PlayLooped(GetAnimationId());
    else
        body.animationPlayer->PlayOnce(GetAnimationId());
}

const std::string& EnemyStaggerState::GetAnimationId() const {
    const EnemyBody::AnimationParameters& ids = Body().animationParameters;
    return showWeapon_ ? ids.armedKnockback : ids.knockback;
}

void EnemyStaggerState::AnimateRecoverIfHasIt(Callback<> callback) {
    const EnemyBody& body = Body();
    const std::string& recover = body.animationParameters.recoverAnimation;
    // A clip that is unnamed or absent from the player counts as finished at once; without the
    // direct call the state would never reset.
    if (!recover.empty() && body.animationPlayer->HasAnimation(recover))
        body.animationPlayer->PlayOnce(recover, std::move(callback));
    else
        callback();
}

// The state's own address is the key, so removal must pass the same pointer.
void EnemyStaggerState::AddStatModifier() {
    StaggerArmorHold::Add(Body(), this);
}

void EnemyStaggerState::RemoveStatModifier() {
    StaggerArmorHold::Remove(Body(), this);
}

} // namespace Velmora::Game
