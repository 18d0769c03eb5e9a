/*
 * Carries out the steps of a chain-ball attack: throw, pull back, dash to the ball, change its
 * hitbox and wait for its return. The components don't call one another. They meet through the
 * BallInstance key, which a throw sets and a finished pull clears, so a throwing step has to come
 * before the steps that use the ball. One-shot flags are set before the action they guard, and
 * callbacks from the ball or the seeker release waiting steps.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Ball/BallStepComponents.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyConfig.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"

namespace Velmora::Game {
namespace {

// An empty reference is ignored, so cancel paths can call this without knowing whether the ball
// still exists.
void PullBack(const Ref<EnemyChainBall>& ball) {
    if (ball)
        ball->DoCancelPullback();
}

} // namespace

Ref<EnemyChainBall> BallStepComponentBase::BoardBall() const {
    return Board().Get<Ref<EnemyChainBall>>(AttackKeys::BallInstance);
}

bool BallStepComponentBase::IsPast(float fraction) const {
    // In a step of 2 s a fraction of 0.5 is not past at exactly 1 s, but at the first update after
    // it. A fraction of 0 likewise needs some time to have elapsed.
    return fraction < Step().ElapsedSeconds() / Step().Duration();
}

void BallThrowStepComponent::Update() {
    if (!threw_ && IsPast(ThrowTime()))
        SpawnAndThrow();
}

void BallThrowStepComponent::Cancel() {
    // Before this step's own throw, the key may still hold a ball from an earlier step, which is
    // left alone.
    if (threw_)
        PullBack(BoardBall());
}

void BallThrowStepComponent::SpawnAndThrow() {
    // Set first, so a throw that fails with the error below is not tried again on the next update.
    threw_ = true;
    const Launch& launch = LaunchParameters();
    const EnemyChainBall* ballTemplate =
        launch.ballOverride ? launch.ballOverride : User().Configs().defaultBallTemplate;
    if (!ballTemplate)
        throw InvalidOperationError("{}: no ball to throw: the step names none, and so does the enemy's configuration",
                                    Step().Name());
    // The start point comes from the pivot that the chosen ball template names, so an override can
    // also change the hand.
    const Vec3 hand = Body().GetPivot(ballTemplate->pivotID)->Position();
    const Ref<EnemyChainBall> ball = Instantiate(ballTemplate, {.position = hand, .rotation = 0.0f});
    ball->Init(User());
    ball->SetParameters(launch.hitboxActions, launch.isCritical);
    Throw(*ball, hand);
    Board().Set(AttackKeys::BallInstance, ball);
}

void SpinBallStepComponent::Throw(EnemyChainBall& ball, Vec3 /*hand*/) {
    ball.SpinThrow(parameters_->range, parameters_->spinPeriod, parameters_->throwDuration, parameters_->curve,
                   {this, &SpinBallStepComponent::OnReached});
}

void ThrowBallStepComponent::Throw(EnemyChainBall& ball, Vec3 hand) {
    const Vec3 toTarget = Step().TargetPosition() - hand;
    const Vec2 direction = Normalized(Vec2(toTarget));
    // The end point depends on the target's direction, not its distance. From hand (1, 0) to
    // target (4, 4) with range 3, the direction is (0.6, 0.8) and the ball goes to (2.8, 2.4). The
    // hand's z is kept.
    ball.ThrowTo(hand + Vec3(direction * parameters_->range, 0), parameters_->speed,
                 {this, &ThrowBallStepComponent::OnReached});
}

void PullBallStepComponent::Begin() {
    // Held from here on, so a ball put under the key later is not pulled by this step.
    ball_ = BoardBall();
}

void PullBallStepComponent::Update() {
    if (triggered_)
        return;
    if (!parameters_.cancelPullsOnlyMode) {
        if (IsPast(parameters_.normalizedStart))
            StartPull();
    } else if (parameters_.cancelOnHit && Board().Get<bool>(AttackKeys::AttackHasHit)) {
        triggered_ = true;
        PullBack(ball_);
    }
}

void PullBallStepComponent::StartPull() {
    triggered_ = true;
    // A ball that is already gone has nothing left to pull: the step must not wait for it.
    if (!ball_) {
        // No callback will come without a ball, so the handler is called directly. It sets
        // pullFinished_ and stops at its own empty check.
        OnPullFinished();
        return;
    }
    ball_->PullToPivot(parameters_.pullDuration, {this, &PullBallStepComponent::OnPullFinished});
}

void PullBallStepComponent::OnPullFinished() {
    pullFinished_ = true;
    if (!ball_)
        return;
    ball_->GetObject().Destroy();
    // A different ball that has since taken the key stays registered.
    if (BoardBall() == ball_)
        Board().Unset(AttackKeys::BallInstance);
}

void PullBallStepComponent::Finish() {
    // Covers a step that ends before its pull began. In cancel-only mode the ball stays out for
    // the steps that follow.
    if (!parameters_.cancelPullsOnlyMode && !triggered_)
        PullBack(ball_);
}

void PullBallStepComponent::Cancel() {
    canceled_ = true;
    PullBack(ball_);
}

void DashToBallStepComponent::Init() {
    // Taken in Init because CalculateDuration already needs it.
    ball_ = BoardBall();
}

Vec3 DashToBallStepComponent::DistanceToBall() const {
    return ball_->Position() - Body().Position();
}

std::optional<float> DashToBallStepComponent::CalculateDuration() {
    if (!ball_)
        return std::nullopt;
    distanceToBall_ = DistanceToBall();
    // With the ball 4 units away, a dashTarget of 0.5 and a speed of 2, the dash covers 2 units in
    // 1 s.
    return parameters_->dashTarget * glm::length(distanceToBall_) / parameters_->dashSpeed;
}

void DashToBallStepComponent::Update() {
    if (triggered_ || !IsPast(parameters_->normalizedStart))
        return;
    triggered_ = true;
    // A ball that is already gone leaves nothing to dash to: the step must not wait for it.
    if (!ball_) {
        hasDashFinished_ = true;
        return;
    }
    // Measured again, since enemy and ball may have moved since the duration was calculated.
    distanceToBall_ = DistanceToBall();
    Seeker().SetTarget(Ref<SceneObject>());
    Seeker().PerformDash(Normalized(distanceToBall_), parameters_->dashTarget * glm::length(distanceToBall_),
                         parameters_->dashSpeed, {this, [this] { hasDashFinished_ = true; }});
}

void ChangeBallHitboxParameters::Update() {
    if (triggered_ || !IsPast(parameters_->time))
        return;
    triggered_ = true;
    // The trigger is spent even when there is no ball, so one thrown later in the step keeps its
    // own parameters.
    if (const Ref<EnemyChainBall> ball = BoardBall())
        ball->SetParameters(parameters_->hitboxActions, parameters_->isCritical);
}

void ChangeBallHitboxParameters::Cancel() {
    PullBack(BoardBall());
}

bool WaitForBallReturnStepComponent::LockingStep() {
    // Asks the enemy and not the BallInstance key, so clearing the key does not by itself release
    // the step.
    return static_cast<bool>(User().ActiveBall());
}

} // namespace Velmora::Game
