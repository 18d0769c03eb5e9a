/*
 * Finds the step that follows another in the attack graph, and describes the links that form the
 * chain.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitActionStepNodeBase.h"

#include "Engine/Content/Type.h"

namespace Velmora::Game {

// Only the first link counts. Without a link, or when that link leads to a node that is no step,
// the result is null and the chain ends.
HitActionStepNodeBase* HitActionStepNodeBase::GetNext() const {
    const auto& links = nextStep.Links();
    return links.empty() ? nullptr : dynamic_cast<HitActionStepNodeBase*>(links.front().node);
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(HitActionStepNodeBase, GraphNode) {
    type.Field("attack", &HitActionStepNodeBase::attack);
    type.Field("nextStep", &HitActionStepNodeBase::nextStep);
}

} // namespace Velmora
