#pragma once

#include "Engine/Core/Curve.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

namespace Velmora::Game {

class EnemyChainBall;

// The steps of a chain-ball attack. They find the ball thrown last under "ball-instance" on the enemy's blackboard,
// and act once the step has run past their moment: a fraction of its duration, strictly.

/// What every chain-ball step shares: the ball on the blackboard and the moment test.
class BallStepComponentBase : public HitActionStepComponentBase {
protected:
    /// The ball under "ball-instance"; none when the key holds none, or the ball is gone.
    Ref<EnemyChainBall> BoardBall() const;
    /// The step has run past `fraction` of its duration.
    bool IsPast(float fraction) const;
};

/// Throws a new ball at its moment and holds the step until the throw has reached its end. A cancel after the throw
/// pulls the ball back.
class BallThrowStepComponent : public BallStepComponentBase {
public:
    /// The ball and its volume's first parameters.
    struct Launch {
        /// Empty for the enemy configuration's default ball.
        const EnemyChainBall* ballOverride = nullptr;
        int hitboxActions = CounterableHitbox::Both;
        bool isCritical = true;
    };

    bool LockingStep() override { return !reached_; }
    void Update() override;
    void Cancel() override;
    bool Reached() const { return reached_; }

protected:
    /// A fraction of the step's duration.
    virtual float ThrowTime() const = 0;
    virtual const Launch& LaunchParameters() const = 0;
    /// Sends the ball on its way; OnReached when it gets there.
    virtual void Throw(EnemyChainBall& ball, Vec3 hand) = 0;
    void OnReached() { reached_ = true; }

private:
    void SpawnAndThrow();

    bool threw_ = false;
    bool reached_ = false;
};

/// Spins a new ball round the hand on a widening ellipse.
class SpinBallStepComponent final : public BallThrowStepComponent {
public:
    struct Parameters : Launch {
        float throwTime = 0;
        /// Seconds per turn.
        float spinPeriod = 2;
        /// Seconds until the ellipse is at its full size.
        float throwDuration = 2;
        AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 1);
        /// Half-axes of the ellipse.
        Vec2 range{2, 3};
    };

    explicit SpinBallStepComponent(const Parameters& parameters) : parameters_(&parameters) {}

private:
    float ThrowTime() const override { return parameters_->throwTime; }
    const Launch& LaunchParameters() const override { return *parameters_; }
    void Throw(EnemyChainBall& ball, Vec3 hand) override;

    const Parameters* parameters_;
};

/// Throws a new ball `range` units from the hand towards the step's target.
class ThrowBallStepComponent final : public BallThrowStepComponent {
public:
    struct Parameters : Launch {
        float throwTime = 0;
        /// Units per second.
        float speed = 10;
        float range = 3;
    };

    explicit ThrowBallStepComponent(const Parameters& parameters) : parameters_(&parameters) {}

private:
    float ThrowTime() const override { return parameters_->throwTime; }
    const Launch& LaunchParameters() const override { return *parameters_; }
    void Throw(EnemyChainBall& ball, Vec3 hand) override;

    const Parameters* parameters_;
};

/// Pulls the ball back to the hand at its moment and destroys it there, holding the step until then. In cancel-only
/// mode it never holds the step: it only pulls the ball back when the attack is cancelled, or when it hits.
class PullBallStepComponent final : public BallStepComponentBase {
public:
    struct Parameters {
        bool cancelPullsOnlyMode = false;
        /// In cancel-only mode: a hit of the attack pulls the ball back.
        bool cancelOnHit = false;
        float normalizedStart = 0;
        /// Seconds.
        float pullDuration = 0.5f;
    };

    explicit PullBallStepComponent(const Parameters& parameters) : parameters_(parameters) {}

    bool LockingStep() override { return !parameters_.cancelPullsOnlyMode && !pullFinished_; }
    void Begin() override;
    void Update() override;
    void Finish() override;
    void Cancel() override;
    void Freeze() override {}
    bool Triggered() const { return triggered_; }

private:
    void StartPull();
    void OnPullFinished();

    /// A copy: the tracking node builds fresh parameters for each component.
    Parameters parameters_;
    bool triggered_ = false;
    bool pullFinished_ = false;
    Ref<EnemyChainBall> ball_;
    bool canceled_ = false;
};

/// Dashes towards the ball at its moment, over `dashTarget` of the way, and holds the step until the dash is over.
class DashToBallStepComponent final : public BallStepComponentBase {
public:
    struct Parameters {
        float normalizedStart = 0;
        /// The fraction of the way to the ball to cover.
        float dashTarget = 1;
        float dashSpeed = 0.5f;
    };

    explicit DashToBallStepComponent(const Parameters& parameters) : parameters_(&parameters) {}

    bool LockingStep() override { return !hasDashFinished_; }
    std::optional<float> CalculateDuration() override;
    void Init() override;
    void Update() override;
    void Cancel() override { canceled_ = true; }

private:
    Vec3 DistanceToBall() const;

    const Parameters* parameters_;
    bool triggered_ = false;
    bool canceled_ = false;
    bool hasDashFinished_ = false;
    Ref<EnemyChainBall> ball_;
    Vec3 distanceToBall_{0};
};

/// Changes the actions and critical frame of the ball's volume once, at its moment. A cancel pulls the ball back.
class ChangeBallHitboxParameters final : public BallStepComponentBase {
public:
    struct Parameters {
        float time = 0;
        bool isCritical = false;
        int hitboxActions = CounterableHitbox::Both;
    };

    explicit ChangeBallHitboxParameters(const Parameters& parameters) : parameters_(&parameters) {}

    void Update() override;
    void Cancel() override;

private:
    const Parameters* parameters_;
    bool triggered_ = false;
};

/// Holds the step until the enemy's ball is gone.
class WaitForBallReturnStepComponent final : public BallStepComponentBase {
public:
    bool LockingStep() override;
};

} // namespace Velmora::Game
