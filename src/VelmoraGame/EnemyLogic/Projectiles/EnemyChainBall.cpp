/*
 * Carries a thrown ball out from its enemy's hand and back, and hands the counters and hits it
 * takes on to that enemy. Init must come first, as it supplies the hand that a spin circles and a
 * pull returns to. A regular throw is moved by tweens, a spin by the spinner's own update, and a
 * regular pull by a per-frame routine, with throwMode_ deciding which way PullToPivot goes. A
 * counter stops the movement back and stores a direction that bends the next regular pull. A
 * cancel freezes the volume's parameters before the ball is reeled in or destroyed.
 */
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"

#include "Common/Timers/Stopwatch.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Tweens/Tweens.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/DashDistanceCollider.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/Spinner.h"
#include "VelmoraGame/EnemyLogic/Projectiles/SpriteChain.h"

#include <algorithm>
#include <cmath>

namespace Velmora::Game {
namespace {

constexpr Vec3 Flat(Vec3 v) {
    return {v.x, v.y, 0};
}

bool IsZero(Vec3 v) {
    return v == Vec3(0);
}

/// How far a counter's knock-away has carried the ball `elapsed` seconds into a pull: 0 at the start, sin 1 at half
/// the impact time, 0 again from the impact time on.
float KnockAwayWeight(float elapsed, float impactTime) {
    // An impact time of 0 gives k = 1 and so a weight of 0: no knock-away and no division by zero.
    // With 0.25 s, 0.0625 s elapsed gives k = 0.25 and sin 0.5, about 0.48.
    const float k = impactTime > 0 ? std::min(elapsed / impactTime, 1.0f) : 1.0f;
    return std::sin(1 - std::abs(2 * k - 1));
}

} // namespace

void EnemyChainBall::Awake() {
    hitbox_ = GetComponent<CounterableHitbox>();
    // A stand-by hand position until Init finds the real one.
    lastHand_ = Position();
    if (spinner)
        spinner->SetEnabled(false);
}

void EnemyChainBall::Init(EnemyImpl& owner) {
    owner_ = owner;
    owner.SetActiveBall(Ref<EnemyChainBall>(this));
    // The body must have a pivot named pivotID, because its position is read straight away.
    pivot_ = owner.Body().GetPivot(pivotID);
    lastHand_ = pivot_->Position();
    counterableOwner_ = Ref<ICounterableUnit>(&owner.Facade());
    if (chain)
        chain->target = pivot_;
    if (chainCollider)
        chainCollider->firstPosOverride = pivot_;
}

void EnemyChainBall::OnDestroy() {
    // A ball thrown during this one's pull-back has taken its place: that one stays the active ball.
    if (owner_ && owner_->ActiveBall().Identity() == Identity())
        owner_->SetActiveBall({});
    destroyedEvent.Invoke();
}

void EnemyChainBall::ThrowTo(Vec3 target, float speed, Callback<> finished) {
    throwEvent.Invoke();
    SceneObject& object = GetObject();
    // Depth is dropped, so the ball keeps its own z however deep the target lies.
    const Vec3 offset = Flat(target - Position());
    const float distance = glm::length(offset);
    throwDirection_ = Normalized(offset);
    // The angle of lookVector is taken off, so a sprite drawn facing up, with lookVector (0, 1,
    // 0), is not turned at all by a throw straight up. A throw without length keeps the rotation
    // it had.
    if (faceTarget && !IsZero(throwDirection_))
        object.SetRotation(AngleOf(Vec2(throwDirection_)) - AngleOf(Vec2(lookVector)));

    // Speed must be above 0. Five units at speed 10 take 0.5 s, of which the hop spends 0.25 s
    // rising and 0.25 s falling.
    const float duration = distance / speed;
    const std::shared_ptr<Tween> up = Tweens::MoveBy(object, {0, throwHeight, 0}, duration / 2);
    // The rise slows to a stop at the top and the fall starts from rest there, so the two halves
    // join without a jerk.
    up->SetEase(Ease::OutSine);
    const std::shared_ptr<Tween> down = Tweens::MoveBy(object, {0, -throwHeight, 0}, duration / 2);
    down->SetEase(Ease::InSine);
    const std::shared_ptr<TweenSequence> hop = Tweens::NewSequence(object);
    hop->Append(up).Append(down);
    // The thrower's callback runs before the events, so their listeners see whatever it has
    // already changed.
    hop->OnComplete({this, [this, finished = std::move(finished)] {
                         finished();
                         anyThrowFinishedEvent.Invoke();
                         regularThrowFinishedEvent.Invoke();
                     }});
    // The travel adds to the hop: both are moves by an offset.
    Tweens::MoveBy(object, offset, duration);
}

void EnemyChainBall::SpinThrow(Vec2 range, float period, float throwTime, const AnimationCurve& curve,
                               Callback<> finished) {
    // The mode makes a later PullToPivot shrink the ellipse, and lets CancelActivePulls stop the
    // spinner.
    throwMode_ = ThrowMode::Spin;
    spinner->SetEnabled(true);
    spinner->range = range;
    spinner->period = period;
    spinner->StartSpin(pivot_);
    throwEvent.Invoke();
    spinEvent.Invoke();
    // The ellipse starts with no size, on the hand itself, even if an earlier spin left it
    // widened.
    spinner->radialT = 0;
    const std::shared_ptr<Tween> widen = spinner->DoRadialT(1, throwTime);
    widen->SetEase(curve);
    widen->OnComplete({this, [this, finished = std::move(finished)] {
                           finished();
                           anyThrowFinishedEvent.Invoke();
                           spinThrowFinishedEvent.Invoke();
                       }});
}

// Back in regular mode, the next pull runs as a routine from wherever the ball stopped. The
// spinner has to be off by then, or it would keep overwriting the position that the routine sets.
void EnemyChainBall::StopSpin() {
    throwMode_ = ThrowMode::Regular;
    if (spinner)
        spinner->SetEnabled(false);
}

void EnemyChainBall::PullToPivot(float time, Callback<> finished) {
    pullEvent.Invoke();
    // The mode stays Spin after the shrink: at radialT 0 the spinner still runs and holds the ball
    // on the moving hand until StopSpin.
    if (throwMode_ == ThrowMode::Spin) {
        const std::shared_ptr<Tween> shrink = spinner->DoRadialT(0, time);
        shrink->SetEase(Ease::Linear);
        shrink->OnComplete(std::move(finished));
        return;
    }
    StartPull(time, std::move(finished));
}

// The order matters: OnCancel stops whichever pull is running, so the new pull has to start after
// it or it would be stopped too. The pull goes through StartPull directly, so pullEvent is not
// raised for a cancel.
void EnemyChainBall::DoCancelPullback() {
    StopSpin();
    OnCancel();
    StartPull(cancelPullbackTime, {this, &EnemyChainBall::DestroyBall});
}

void EnemyChainBall::Break() {
    OnCancel();
    // The pieces are placed from the chain's and the hand's present positions, so this comes
    // before the ball is destroyed.
    if (chain)
        chain->Break();
    DestroyBall();
}

void EnemyChainBall::OnCancel() {
    // Before the flag, which keeps the volume's parameters as they are from then on.
    SetParameters(CounterableHitbox::None, false);
    canceled_ = true;
    if (hitbox_)
        hitbox_->SetEnabled(false);
    cancelEvent.Invoke();
    CancelActivePulls();
}

// Leaving out isOnCriticalFrame keeps its present value. The event carries the actions alone and
// is raised even when they have not changed.
void EnemyChainBall::SetParameters(int actions, std::optional<bool> isOnCriticalFrame) {
    if (canceled_)
        return;
    hitbox_->actions = actions;
    if (isOnCriticalFrame)
        hitbox_->isOnCriticalFrame = *isOnCriticalFrame;
    hitboxParametersChanged.Invoke(actions);
}

// Unlike a cancel, this leaves the volume and its parameters alone, so the ball can be pulled
// again afterwards.
void EnemyChainBall::CancelActivePulls() {
    pullRoutine_.Stop();
    if (throwMode_ == ThrowMode::Spin)
        StopSpin();
}

int EnemyChainBall::HitboxParameters() const {
    return hitbox_ ? hitbox_->actions : CounterableHitbox::None;
}

std::shared_ptr<CounterContext> EnemyChainBall::OnCounterHitBy(ICountererUnit& target, bool isCriticalFrame) {
    const Vec3 dashDirection = target.Direction();
    // A counterer that is not dashing pushes the ball straight away from itself: from (1, 0)
    // against a ball at (4, 4) the offset (3, 4) becomes (0.6, 0.8).
    impactDirection_ =
        IsZero(dashDirection) ? Normalized(Flat(Position() - target.Transform().Position())) : dashDirection;
    disabled_ = true;
    // The knock-away is timed from the start of a pull, so the present one ends here and the next
    // one plays the arc from its beginning.
    CancelActivePulls();
    // Without an enemy to answer for the ball, the counter fails.
    if (!counterableOwner_)
        return CounterContext::Fail();
    return counterableOwner_->OnCounterHitBy(target, isCriticalFrame);
}

void EnemyChainBall::OnHit(ICountererUnit& target) {
    if (counterableOwner_)
        counterableOwner_->OnHit(target);
}

Vec3 EnemyChainBall::GetDirectionTo(Vec3 target) const {
    // The stored direction has unit length, while the fallback keeps the full distance and depth,
    // so callers must not rely on the length.
    return IsZero(throwDirection_) ? target - Position() : throwDirection_;
}

void EnemyChainBall::StartPull(float duration, Callback<> callback) {
    pullRoutine_ = StartRoutine(RegularPullToPivotRoutine(duration, std::move(callback)));
}

// Each frame blends two offsets from the starting point: the way reeled in and the knock-away. For
// the ball to end on the hand after a counter, the pull must last at least impactTime, so that the
// weight is back at 0.
Routine EnemyChainBall::RegularPullToPivotRoutine(float duration, Callback<> callback) {
    const Common::Stopwatch timer = Common::Stopwatch::CreateAndStart();
    const Vec3 start = Position();
    for (;;) {
        const float elapsed = timer.ElapsedSeconds();
        // A duration of 0 or less finishes in the first step.
        const float t = duration > 0 ? std::clamp(elapsed / duration, 0.0f, 1.0f) : 1.0f;
        const float w = IsZero(impactDirection_) ? 0 : KnockAwayWeight(elapsed, impactTime);
        // The hand is read anew each frame, so the ball arrives where the hand is now and not
        // where it was at the start.
        const Vec3 reeled = glm::mix(start, HandPosition(), t) - start;
        // With the hand 10 units to the right, a pull of 1 s, impactTime 0.25, impactPower 2 and a
        // push straight up, 0.125 s gives t = 0.125 and w of about 0.84. The ball is then some 0.2
        // units right and 1.42 up from its start.
        GetObject().SetPosition(start + (1 - w) * reeled + w * w * impactPower * impactDirection_);
        if (t >= 1) {
            // After a cancel the callback destroys the ball, so nothing may touch it after this
            // call.
            callback();
            co_return;
        }
        co_await NextFrame();
    }
}

Vec3 EnemyChainBall::HandPosition() {
    // Remembering the last position lets a pull finish even when the pivot disappears halfway.
    if (pivot_)
        lastHand_ = pivot_->Position();
    return lastHand_;
}

void EnemyChainBall::DestroyBall() {
    GetObject().Destroy();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::EnemyChainBall;

// The private members are left out because they are run-time state, filled by Awake, Init and the
// throws.
VELMORA_TYPE(EnemyChainBall, MonoBehaviour) {
    type.Field("chain", &EnemyChainBall::chain);
    type.Field("chainCollider", &EnemyChainBall::chainCollider);
    type.Field("spinner", &EnemyChainBall::spinner);
    type.Field("spinEvent", &EnemyChainBall::spinEvent);
    type.Field("throwEvent", &EnemyChainBall::throwEvent);
    type.Field("anyThrowFinishedEvent", &EnemyChainBall::anyThrowFinishedEvent);
    type.Field("regularThrowFinishedEvent", &EnemyChainBall::regularThrowFinishedEvent);
    type.Field("spinThrowFinishedEvent", &EnemyChainBall::spinThrowFinishedEvent);
    type.Field("pullEvent", &EnemyChainBall::pullEvent);
    type.Field("cancelEvent", &EnemyChainBall::cancelEvent);
    type.Field("destroyedEvent", &EnemyChainBall::destroyedEvent);
    type.Field("pivotID", &EnemyChainBall::pivotID);
    type.Field("cancelPullbackTime", &EnemyChainBall::cancelPullbackTime);
    type.Field("impactTime", &EnemyChainBall::impactTime);
    type.Field("impactPower", &EnemyChainBall::impactPower);
    type.Field("throwHeight", &EnemyChainBall::throwHeight);
    type.Field("hitboxParametersChanged", &EnemyChainBall::hitboxParametersChanged);
    type.Field("faceTarget", &EnemyChainBall::faceTarget);
    type.Field("lookVector", &EnemyChainBall::lookVector);
    type.Method("Break", &EnemyChainBall::Break);
    type.Method("DoCancelPullback", &EnemyChainBall::DoCancelPullback);
    type.Method("StopSpin", &EnemyChainBall::StopSpin);
}
} // namespace Velmora
