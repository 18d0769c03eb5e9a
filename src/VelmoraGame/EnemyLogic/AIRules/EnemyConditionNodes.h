#pragma once

#include "Common/NodeGraphs/ValueNodes.h"

#include <string>

// The condition nodes of AI rules tables and stance scores that read the enemy from their graph's context.

namespace Velmora::Game {

class EnemyImpl;

/// Whether the enemy's steering stands in a desired arena area, or reports an undesired one.
class AreaTagCheck : public Common::BooleanGetterNode<EnemyImpl> {
public:
    enum class Check { DesiredArea = 0, UndesiredArea = 1 };
    Check check = Check::DesiredArea;

protected:
    /// Throws OutOfRangeError for a check outside the two.
    bool Evaluate(EnemyImpl& enemy) const override;
};
VELMORA_ENUM(AreaTagCheck::Check, DesiredArea, UndesiredArea);

/// Distance from the enemy's body to its last valid target.
class DistanceToPlayerFloatNode : public Common::FloatGetterNode<EnemyImpl> {
protected:
    float Evaluate(EnemyImpl& enemy) const override;
};

/// The rank of the enemy's stance, or the highest or lowest rank among the enemies in combat now.
class EnemyRankNode : public Common::FloatGetterNode<EnemyImpl> {
public:
    enum class Value { MyRank = 0, MaxActiveRank = 1, MinActiveRank = 2 };
    Value value = Value::MyRank;

protected:
    /// Throws OutOfRangeError for a value outside the three.
    float Evaluate(EnemyImpl& enemy) const override;
};
VELMORA_ENUM(EnemyRankNode::Value, MyRank, MaxActiveRank, MinActiveRank);

class HasRevengeStaggerArmor : public Common::BooleanGetterNode<EnemyImpl> {
protected:
    bool Evaluate(EnemyImpl& enemy) const override;
};

class HasStanceTag : public Common::BooleanGetterNode<EnemyImpl> {
public:
    std::string tag;

protected:
    bool Evaluate(EnemyImpl& enemy) const override;
};

} // namespace Velmora::Game
