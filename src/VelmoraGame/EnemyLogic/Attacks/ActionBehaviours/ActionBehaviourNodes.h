#pragma once

#include "Common/StatVariables/StatModifier.h"
#include "VelmoraGame/EnemyLogic/Attacks/ActionBehaviours/ActionBehaviourNodeBase.h"

#include <string>

namespace Velmora::Game {

/// Writes a flag on the enemy's blackboard when the action starts and when it ends.
class BlackboardFlagSetterActionBehaviourNode : public ActionBehaviourNodeBase {
public:
    enum class Behaviour { Raise = 0, Lower = 1, None = 2 };

    std::string flagId;
    Behaviour start = Behaviour::Raise;
    Behaviour end = Behaviour::Lower;

    void OnStart(EnemyImpl& user) const override { Apply(user, start); }
    void OnEnd(EnemyImpl& user, bool) const override { Apply(user, end); }

private:
    /// Throws NotImplementedError for a behaviour outside the three.
    void Apply(EnemyImpl& user, Behaviour behaviour) const;
};
VELMORA_ENUM(BlackboardFlagSetterActionBehaviourNode::Behaviour, Raise, Lower, None);

/// While the action runs, a counter only interrupts it, at no cost of stance health.
class CounterProtectionActionBehaviour : public ActionBehaviourNodeBase {
public:
    void OnStart(EnemyImpl& user) const override;
    void OnEnd(EnemyImpl& user, bool) const override;
};

/// While the action runs, endurance hits are ignored.
class InvulnerabilityBuffActionBehaviourNode : public ActionBehaviourNodeBase {
public:
    void OnStart(EnemyImpl& user) const override;
    void OnEnd(EnemyImpl& user, bool) const override;
};

/// Adds a modifier to one of the enemy's stats while the action runs, keyed by this node.
class StatModifierActionBehaviourNode : public ActionBehaviourNodeBase {
public:
    std::string statId;
    Common::StatModifier modifier;

    void OnStart(EnemyImpl& user) const override;
    void OnEnd(EnemyImpl& user, bool) const override;

protected:
    void AddModifier(EnemyImpl& user, const std::string& id, const Common::StatModifier& value) const;
    void RemoveModifier(EnemyImpl& user, const std::string& id) const;
};

/// Extra stagger armour while the action runs: 1, or `buffOverride` when `overrideDefault`.
class StaggerArmorBuffActionBehaviourNode : public StatModifierActionBehaviourNode {
public:
    static constexpr int DefaultValue = 1;

    bool overrideDefault = false;
    int buffOverride = 2;

    int Value() const { return overrideDefault ? buffOverride : DefaultValue; }
    void OnStart(EnemyImpl& user) const override;
    void OnEnd(EnemyImpl& user, bool) const override;
};

/// While the action runs, any hit damage the player takes counts as the attack's hit.
class TrackAnyHitsActionBehaviour : public ActionBehaviourNodeBase {
public:
    void OnStart(EnemyImpl& user) const override;
    void OnEnd(EnemyImpl& user, bool) const override;
};

} // namespace Velmora::Game
