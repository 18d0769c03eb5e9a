/*
 * Declares the nodes that change how long a step lasts or end it on a hit. Both pass their fields
 * to a new component at each build.
 */
#pragma once

#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Flow/FlowStepComponents.h"

namespace Velmora::Game {

class StepDurationManipulationNode : public SingleStepComponentNode {
public:
    // Decides what the component does with the duration below; a node left as it is uses Hold with
    // 0.5 seconds.
    StepDurationManipulation::Mode mode = StepDurationManipulation::Mode::Hold;
    /// Seconds.
    float duration = 0.5f;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<StepDurationManipulation>(mode, duration);
    }
};

// The reaction to the hit happens in the component; this node just carries the choice about preps,
// which is off by default.
class FinishStepOnHitNode : public SingleStepComponentNode {
public:
    bool cancelPreps = false;

    std::shared_ptr<HitActionStepComponentBase> BuildComponent() const override {
        return std::make_shared<FinishStepOnHit>(cancelPreps);
    }
};

} // namespace Velmora::Game
