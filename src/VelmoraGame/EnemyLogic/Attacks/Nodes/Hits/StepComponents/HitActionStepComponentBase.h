#pragma once

#include "Engine/Core/Ref.h"

#include <optional>

namespace Velmora {
class Blackboard;
class NavMeshAgent;
} // namespace Velmora

namespace Velmora::Common {
class CallbackAnimationPlayer;
class FlockingSeeker2D;
class IdTriggerContext;
} // namespace Velmora::Common

namespace Velmora::Game {

class EnemyBody;
class EnemyImpl;
class HitActionStepBTNode;

/// One piece of the work of an attack step: an animation, an aim, a dash, a telegraph. A component lives for one
/// step and is called by its step task in this order: Init (targets are known), Begin (the duration is final),
/// Update once per clock update, Freeze once when a counter catches the step, then Cancel when the step is stopped
/// from outside, and Finish exactly once. It tells the task whether it may end (LockingStep) or must end now
/// (RequireStop), and may bend the step's duration.
///
/// Callbacks that a component hands to animations, dashes, waits or events name the component as their owner: once
/// its step has finished, the task retires the component, and those that arrive late are dropped.
class HitActionStepComponentBase : public SharedObject {
public:
    ~HitActionStepComponentBase() override = default;

    /// Holds the step open while true.
    virtual bool LockingStep() { return false; }
    /// Ends the step at once while true.
    virtual bool RequireStop() { return false; }
    virtual std::optional<float> CalculateDuration() { return std::nullopt; }
    /// An upper bound on the step's duration.
    virtual std::optional<float> CalculateDurationOverride() { return std::nullopt; }

    virtual void Init() {}
    virtual void Begin() {}
    virtual void Finish() {}
    virtual void Update() {}
    virtual void Cancel() {}
    virtual void Freeze() {}

    /// Binds the component to its step and calls Init.
    void Initialize(HitActionStepBTNode& owner);
    /// Drops every callback that the component still owns. Called by the task once the step has finished.
    void Retire() { MarkDead(); }

protected:
    HitActionStepBTNode& Step() const { return *step_; }
    EnemyImpl& User() const;
    /// The enemy's behaviour-tree blackboard, shared by every tree it runs.
    Blackboard& Board() const;
    EnemyBody& Body() const;
    Common::FlockingSeeker2D& Seeker() const;
    Common::CallbackAnimationPlayer& Animations() const;
    /// The enemy's id-trigger bus.
    Common::IdTriggerContext& Triggers() const;
    /// Absent when the body has none.
    const Ref<NavMeshAgent>& Agent() const;

private:
    HitActionStepBTNode* step_ = nullptr;
};

} // namespace Velmora::Game
