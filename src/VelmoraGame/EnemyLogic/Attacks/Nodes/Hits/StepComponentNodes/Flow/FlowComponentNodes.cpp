/*
 * Registers the two flow nodes and their authored fields; their components are built inline in the
 * header, so there is no other logic here.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Flow/FlowComponentNodes.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using namespace Game;

VELMORA_TYPE(StepDurationManipulationNode, SingleStepComponentNode) {
    type.Field("mode", &StepDurationManipulationNode::mode);
    type.Field("duration", &StepDurationManipulationNode::duration);
}

VELMORA_TYPE(FinishStepOnHitNode, SingleStepComponentNode) {
    type.Field("cancelPreps", &FinishStepOnHitNode::cancelPreps);
}

} // namespace Velmora
