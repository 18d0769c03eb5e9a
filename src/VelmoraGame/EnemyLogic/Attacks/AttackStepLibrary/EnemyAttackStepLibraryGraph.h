#pragma once

#include "Common/NodeGraphs/GraphContext.h"
#include "Engine/Graphs/NodeGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/ExtraStepBehavioursPropertyNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitActionStepNodeBase.h"

#include <string>
#include <string_view>
#include <vector>

namespace Velmora {
class Node;
}

namespace Velmora::Common {
class AnimationSetup;
}

namespace Velmora::Game {

class EnemyImpl;
class HitActionStepNodeBase;
class PrepHitStepNode;

/// A named chain of attack steps that several attacks share, with optional extra step components.
class EnemyAttackPreset : public GraphNode {
public:
    std::string id;
    OutputPort steps{AttackNodeConnections::AttackStepConnection};
    OutputPort properties{AttackNodeConnections::AttackPropertyConnection};

    /// The step behind "steps", then each step's "nextStep" in turn.
    std::vector<HitActionStepNodeBase*> GetStepsPath() const;
    /// In link order.
    std::vector<ExtraStepBehavioursPropertyNodeBase*> GetExtraBehaviourNodes() const;
    /// The tree nodes of every step, in step order; the i-th step is numbered `startIndex` + i.
    std::vector<std::shared_ptr<Node>> BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                          const ExtraStepBehaviours& extraBehaviours,
                                                          int startIndex) const;
    /// The first preparation step along the chain, looking into preset steps; null when there is none.
    const PrepHitStepNode* GetFirstPrep() const;
};

/// A library of attack presets, authored once and named by preset steps.
class EnemyAttackStepLibraryGraph : public NodeGraph, public Common::IIdSetSource {
public:
    const Common::AnimationSetup* animationsRef = nullptr;
    std::vector<std::string> animationIds;

    /// The first preset of this id in node order; null when there is none.
    EnemyAttackPreset* GetAttackPreset(std::string_view id) const;
    /// In node order.
    std::vector<std::string> GetAttackIds() const;

    std::vector<std::string> GetIds() const override { return animationIds; }

private:
    VELMORA_DESCRIBED;
    void OnLoaded() override;
};

} // namespace Velmora::Game
