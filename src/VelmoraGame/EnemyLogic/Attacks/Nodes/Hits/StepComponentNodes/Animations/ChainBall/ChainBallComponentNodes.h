/*
 * Declares the nodes that let an attack author add chain-ball behaviour to a step. Each one
 * supplies just BuildComponent; SingleStepComponentNode wraps the result in a list of one, which
 * is what the step asks for. The nodes hold authored settings and no running state, since that
 * belongs to the components built from them.
 */
#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Ball/BallStepComponents.h"

namespace Velmora::Game {

// The nodes of the chain-ball steps.

class SpinBallComponentNode final : public SingleStepComponentNode {
public:
    // Read by BuildComponent at each build, so a change made here affects components built
    // afterwards.
    SpinBallStepComponent::Parameters parameters;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

// Differs from the spin node only in the component it builds and the settings that component
// takes.
class ThrowBallComponentNode final : public SingleStepComponentNode {
public:
    ThrowBallStepComponent::Parameters parameters;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

class PullBallComponentNode final : public SingleStepComponentNode {
public:
    // Includes the cancel-only mode, so this node can be authored to act like
    // TrackBallForCancelNode with a pull time of its own.
    PullBallStepComponent::Parameters parameters;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

/// Pulls the ball back when the step is cancelled, or, with `cancelOnHit`, when the attack hits; it never holds the
/// step.
class TrackBallForCancelNode final : public SingleStepComponentNode {
public:
    bool cancelOnHit = false;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

class DashToBallComponentNode final : public SingleStepComponentNode {
public:
    DashToBallStepComponent::Parameters parameters;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

// Works on the ball's hitbox; UpdateHitbox is the node for the enemy's own attack volumes.
class UpdateBallHitbox final : public SingleStepComponentNode {
public:
    ChangeBallHitboxParameters::Parameters parameters;
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

class WaitForBallReturnNode final : public SingleStepComponentNode {
public:
    // Passes nothing to the component, so two nodes of this type on different steps build alike.
    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
