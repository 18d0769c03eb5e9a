#pragma once

#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include <memory>

// What an action does: leave for a new player state, or perform an instant effect.

namespace Velmora::Game {

class AttackBehaviourNode;
class PlayerActionStateBase;

/// Hands itself to the current action state, which leaves for the state this result describes.
class PlayerStateResultBase : public ResultNodeBase {
public:
    bool IsInstant() const override { return false; }
    void Run(ActionContext& context) const override;
    /// A new state for the selection; null for a result whose state is not built yet.
    virtual std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& /*context*/) const {
        return nullptr;
    }

private:
    VELMORA_DESCRIBED;
};

/// Runs its effect, then resets the actions controller when `triggerReset` is set.
class InstantActionResultNode : public ResultNodeBase {
public:
    bool triggerReset = true;

    bool IsInstant() const override { return true; }
    void Run(ActionContext& context) const override;

protected:
    virtual void RunInstantAction(ActionContext& context) const = 0;

private:
    VELMORA_DESCRIBED;
};

/// An attack state: the direction, aim-assisted when enabled, and the behaviours by descending editor height.
class AttackResultNode : public PlayerStateResultBase {
public:
    bool aimAssistEnabled = true;
    KiAttack attack;
    OutputPort attackBehaviours{PlayerActionSetGraph::Connections::AttackBehaviour};

    Vec2 AttackDirection(const ActionContext& context) const;
    std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& context) const override;
    /// Higher nodes first; equal heights keep link order.
    const std::vector<GraphNode*>& Behaviours() const { return behaviours_; }

protected:
    std::vector<AttackBehaviourNode*> BehaviourNodes() const;

private:
    VELMORA_DESCRIBED;
    void Init() override;
    std::vector<GraphNode*> behaviours_;
};

/// An attack that shoots as well.
class ShootingAttackResultNode : public AttackResultNode {
public:
    ShootingAttackConfigs shootingParameters;

    std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// A dash in the selection's direction.
class DashResultNode : public PlayerStateResultBase {
public:
    DashConfigs dashConfigs;

    std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

class SprintResultNode : public PlayerStateResultBase {
public:
    std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// Drinks the tea of the active gourd.
class UseItemResultNode : public PlayerStateResultBase {
public:
    std::shared_ptr<PlayerActionStateBase> GenerateState(const ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// Leaves the current control state for inspecting.
class InspectResultNode : public InstantActionResultNode {
protected:
    void RunInstantAction(ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

enum class SwitchMode { Up = 0, Down = 1, Target = 2 };
VELMORA_ENUM(SwitchMode, Up, Down, Target);

/// The next or previous special.
class SwitchSpecialResult : public InstantActionResultNode {
public:
    SwitchMode mode = SwitchMode::Up;

protected:
    void RunInstantAction(ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

/// The next or previous tea slot, or slot `target` when that many are unlocked.
class SwitchTeaResult : public InstantActionResultNode {
public:
    SwitchMode mode = SwitchMode::Up;
    int target = 0;

protected:
    void RunInstantAction(ActionContext& context) const override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game
