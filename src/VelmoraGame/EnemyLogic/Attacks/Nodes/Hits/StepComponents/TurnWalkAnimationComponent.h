#pragma once

#include "Engine/Core/Ref.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/HitActionStepComponentBase.h"

#include <string>

namespace Velmora {
class NavMeshAgent;
}

namespace Velmora::Game {

/// A walk cycle with turn animations while the enemy walks during a step: it waits until the enemy moves sideways,
/// then loops the walk, and plays the turn whenever the sideways direction changes. The step lasts at least
/// `requiredLoops` walk loops. Its waits and clip callbacks end with the step.
class TurnWalkAnimationComponent : public HitActionStepComponentBase {
public:
    struct Parameters {
        int requiredLoops = 0;
        bool playTurnAtStart = false;
        std::string walkAnimation;
        std::string turnAnimation;
        /// Fired on the enemy's id-trigger bus at every turn, when set.
        std::string turnTrigger;
    };

    explicit TurnWalkAnimationComponent(Parameters parameters) : parameters_(std::move(parameters)) {}

    bool LockingStep() override { return loopCount_ < parameters_.requiredLoops; }
    void Begin() override;
    void Update() override;
    void Freeze() override;

    int LoopCount() const { return loopCount_; }
    bool FacingRight() const { return facingRight_; }

private:
    bool MovesSideways() const;
    void OnStartedMoving();
    void ChangeDirection();
    void PlayWalk();
    void OnTurnOver(int switchIndex);
    void OnWalkLoop() { ++loopCount_; }

    Parameters parameters_;
    Ref<NavMeshAgent> agent_;
    bool facingRight_ = false;
    int switchIndex_ = 0;
    int loopCount_ = 0;
};

} // namespace Velmora::Game
