#pragma once

#include "Engine/Core/Ref.h"
#include "RilletTools/Common/Timer.h"
#include "VelmoraGame/Combat/Hitboxes/CombatRoles.h"

#include <memory>
#include <optional>

namespace Velmora {
class Root;
}

namespace Velmora::Game {

class EnemyImpl;
class ResponseAttackNode;

/// The run-time response of one response node for one enemy and stance entry.
class EnemyResponse {
public:
    virtual ~EnemyResponse() = default;

    /// Tried in ascending order: minus the node's height in the graph, rounded half to even.
    virtual int Priority() const = 0;
    /// Whether the response's own condition holds now.
    virtual bool Check() = 0;
    /// The condition with the node's cooldown, first-attack, edge and hold rules.
    virtual bool CheckTrigger() = 0;
    /// Starts the cooldown and compiles the node's attack.
    virtual std::shared_ptr<Root> BuildAction() = 0;
};

/// The rules that every response node shares.
class EnemyResponseOf : public EnemyResponse {
public:
    EnemyResponseOf(const ResponseAttackNode& node, EnemyImpl& user) : node_(&node), user_(&user) {}

    int Priority() const override;
    bool CheckTrigger() override;
    std::shared_ptr<Root> BuildAction() override;

    const ResponseAttackNode& Node() const { return *node_; }
    EnemyImpl& User() const { return *user_; }

protected:
    virtual void OnTriggered() {}

private:
    bool CheckHeld(bool check);

    const ResponseAttackNode* node_;
    EnemyImpl* user_;
    std::optional<bool> lastValue_;
    RilletTools::Timer triggerTimer_ = RilletTools::Timer::CreateStopped();
    RilletTools::Timer cooldownTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
    float timerBonus_ = 0;
};

/// The rules over a node of kind TNode, which the response reads its own settings from.
template <class TNode>
class EnemyResponseFor : public EnemyResponseOf {
public:
    EnemyResponseFor(const TNode& node, EnemyImpl& user) : EnemyResponseOf(node, user) {}

    const TNode& Node() const { return static_cast<const TNode&>(EnemyResponseOf::Node()); }
};

/// A response judged on a component of the enemy's target, found again whenever the target changes.
template <class TTarget, class TNode>
class TargetedEnemyResponse : public EnemyResponseFor<TNode> {
public:
    using EnemyResponseFor<TNode>::EnemyResponseFor;

    bool Check() final;

protected:
    virtual bool Check(TTarget& target) = 0;
    /// The component judged on a unit: by default the one on the unit's own object.
    virtual Ref<TTarget> FindTarget(const ICountererUnit& unit) const { return unit.template Get<TTarget>(); }

private:
    Ref<ICountererUnit> unit_;
    Ref<TTarget> target_;
};

} // namespace Velmora::Game
