/*
 * Collects the components of all linked component nodes into one list, building them anew at each
 * call so that steps do not share instances through this node.
 */
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/ExtraStepBehavioursPropertyNodeBase.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/ActionStepComponentNodeBase.h"

namespace Velmora::Game {

StepComponentList ExtraStepBehavioursPropertyNodeBase::BuildComponents() const {
    StepComponentList components;
    for (const auto* node :
         Common::NodeGraphExtensions::GetOutputsEnumerable<ActionStepComponentNodeBase>(*this, "stepComponents")) {
        // One node may build several components or none, so its whole list is appended.
        StepComponentList built = node->BuildComponents();
        components.insert(components.end(), built.begin(), built.end());
    }
    return components;
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(ExtraStepBehavioursPropertyNodeBase, AttackPropertyNodeBase) {
    // Relative to the owning preset, which adds its own start index when it builds its steps.
    type.Field("stepIndex", &ExtraStepBehavioursPropertyNodeBase::stepIndex);
    type.Field("stepComponents", &ExtraStepBehavioursPropertyNodeBase::stepComponents);
}

} // namespace Velmora
