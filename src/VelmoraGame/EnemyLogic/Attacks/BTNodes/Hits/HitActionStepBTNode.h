#pragma once

#include "Engine/BehaviourTrees/Node.h"
#include "Engine/Core/Math.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/StepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/AttackHitStepParameters.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Velmora::Game {

class EnemyImpl;
/// One step of an enemy attack as a behaviour-tree task. It hands its components the step's clock, duration and
/// targets, calls them in their order, and ends when its time is up and none of them holds it, or as soon as one
/// demands it. A counter ("counter-hit" on the blackboard) freezes the step: its components freeze once and the step
/// waits for the tree to stop it. Stopped from outside, it cancels its components before finishing them.
class HitActionStepBTNode : public Task {
public:
    using Components = StepComponentList;

    /// `stepName` names the step node that built the task.
    HitActionStepBTNode(std::string_view stepName, EnemyImpl& user, AttackHitStepParameters basicParameters,
                        Components components);
    ~HitActionStepBTNode() override;

    EnemyImpl& User() const { return user_; }
    const Components& StepComponents() const { return components_; }

    /// Seconds, fixed once the components have been initialised.
    float Duration() const { return duration_; }
    float ElapsedSeconds() const { return timer_.ElapsedSeconds(); }
    float EstimatedRemainingTime() const { return duration_ - ElapsedSeconds(); }
    float MinDuration() const { return basicParameters_.minDuration; }
    bool Frozen() const { return frozen_; }
    /// Whether the step is registered with its clock, which it is from its start to its end only.
    bool ObservesClock() const { return observing_; }

    Vec2 TargetDirection() const { return targetDirection_; }
    float TargetDistance() const { return targetDistance_; }
    Vec3 TargetPosition() const { return targetPosition_; }

    /// (direction, target) from the enemy to its last valid target now, or to a random point around it without one.
    std::pair<Vec3, Vec3> CalculateInstantTargets(bool normalizeDirection) const;
    /// Lets the next step aim for itself.
    void ClearDirection();

protected:
    void DoStart() override;
    void DoStop() override { End(false); }

private:
    void Initialize();
    void InitializeTargets();
    std::optional<Vec3> LastTargetPosition() const;
    void CalculateDuration();
    void Update();
    bool AnyLocking() const;
    bool AnyRequiresStop() const;
    /// Cancels (when stopped from outside) and finishes every component, then reports.
    void End(bool success);

    EnemyImpl& user_;
    AttackHitStepParameters basicParameters_;
    Components components_;
    RilletTools::Timer timer_;
    float duration_ = 0;
    Vec2 targetDirection_{};
    float targetDistance_ = 0;
    Vec3 targetPosition_{};
    bool frozen_ = false;
    bool ending_ = false;
    bool observing_ = false;
    /// How many components have been bound to the step: only those are cancelled and finished.
    std::size_t initialized_ = 0;
};

} // namespace Velmora::Game
