#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/ActionNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/ExtraStepBehavioursPropertyNodeBase.h"

#include <vector>

namespace Velmora::Game {

class HitActionStepNodeBase;

/// A hit: a chain of steps on "steps", each built into step tasks that run one after the other inside the standard
/// attack wrapper. The first hit of an attack also gets a shove version, unless a ShoveDisablePropertyNode hangs on
/// "properties".
class HitActionNodeBase : public ActionNodeBase {
public:
    OutputPort steps{AttackNodeConnections::AttackStepConnection};

    std::shared_ptr<Node> BuildIndividualNode(EnemyImpl& user, bool isFirst, bool isLast) const override;
    std::shared_ptr<Node> BuildHit(EnemyImpl& user, bool getInRange, bool isLast) const;
    /// The first step on "steps", then each step's "nextStep" in turn. A cycle never ends: authors must not make one.
    std::vector<HitActionStepNodeBase*> GetStepNodes() const;
    /// One entry per extra-behaviours property, in link order.
    ExtraStepBehaviours GetExtraBehaviourNodes() const;
    bool CheckShoveDisable() const;
};

/// An attack that is only the shove.
class ShoveActionNode : public ActionNodeBase {
public:
    std::shared_ptr<Node> BuildIndividualNode(EnemyImpl& user, bool isFirst, bool isLast) const override;
};

} // namespace Velmora::Game
