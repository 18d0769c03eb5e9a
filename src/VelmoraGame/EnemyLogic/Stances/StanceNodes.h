#pragma once

#include "Engine/Graphs/NodeGraph.h"

#include <memory>

namespace Velmora::Game {

class EnemyAttackGraph;
class EnemyImpl;
class EnemyResponse;

/// The port kinds of stance graphs.
namespace StanceConnections {
inline constexpr const char* ResponseConnection = "ResponseConnection";
inline constexpr const char* BasicAttackConnection = "BasicAttackConnection";
inline constexpr const char* ScoreConnection = "ScoreConnection";
} // namespace StanceConnections

/// The start of a stance graph: its planned attacks and its responses.
class EnemyStanceNode : public GraphNode {
public:
    static constexpr float NodeWidth = 300;

    OutputPort basicAttacks{StanceConnections::BasicAttackConnection};
    OutputPort responses{StanceConnections::ResponseConnection};
};

/// A reactive attack of a stance: it runs `attack` when its condition triggers, then waits out its cooldown. Its
/// priority is its height in the graph: the highest is tried first.
class ResponseAttackNode : public GraphNode {
public:
    InputPort responses{StanceConnections::ResponseConnection};
    const EnemyAttackGraph* attack = nullptr;
    /// Never before the enemy's first attack in the stance.
    bool waitForFirstAttack = false;
    /// Only when the condition rises from false to true.
    bool triggerOnChangeOnly = false;
    /// Seconds the condition must hold.
    float requiredTime = 0;
    /// Seconds after a trigger before the next.
    float cooldown = 0;
    /// Seconds, times a draw from 0 to 1, added to `cooldown` after each trigger.
    float cooldownBonusRange = 0;

    virtual std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const = 0;
};

/// Always, given a target.
class AlwaysTrueResponseNode : public ResponseAttackNode {
public:
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

/// The player missed an attack less than `missTimer` seconds ago.
class AttackMissedResponseNode : public ResponseAttackNode {
public:
    float missTimer = 0;
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

/// The player is knocked back, or only shoved with `triggerOnShoveOnly`.
class KnockbackResponseNode : public ResponseAttackNode {
public:
    bool triggerOnShoveOnly = false;
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

/// The target's stamina is empty.
class NoStaminaResponseNode : public ResponseAttackNode {
public:
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

/// The player is further than, or closer than, `distance`.
class RangeResponseNode : public ResponseAttackNode {
public:
    enum class DistanceMode { FurtherThan = 0, CloserThan = 1 };
    DistanceMode distanceMode = DistanceMode::FurtherThan;
    float distance = 0;
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};
VELMORA_ENUM(RangeResponseNode::DistanceMode, FurtherThan, CloserThan);

/// The enemy could shove the player now.
class ShoveResponseNode : public ResponseAttackNode {
public:
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

/// Once per entry into the stance.
class StanceStartResponseNode : public ResponseAttackNode {
public:
    std::shared_ptr<EnemyResponse> GenerateInstance(EnemyImpl& enemy) const override;
};

} // namespace Velmora::Game
