/*
 * Builds the dash components and registers the movement nodes. The three dash nodes differ in what
 * they give the component: one fixed dash, one that keeps a distance, or a list to choose from by
 * distance. They pass pointers to parameters that live in the node, so the node has to outlive any
 * use of those pointers. The instant dash, walk and warp nodes build theirs inline in the header.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Movement/MovementComponentNodes.h"

#include "Engine/Content/Contexts.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Movement/DashStepComponent.h"

#include <fmt/format.h>

namespace Velmora::Game {

std::shared_ptr<HitActionStepComponentBase> CustomDashComponentNode::BuildComponent() const {
    // The fourth argument is fixed to false, so it is not open to the author here.
    return std::make_shared<DashStepComponent>(directionMode, normalizedStart, startOffset, false, &parameters);
}

std::shared_ptr<HitActionStepComponentBase> DynamicDashComponentNode::BuildComponent() const {
    // The offset is 0 because this node has no startOffset field: the moment is set by
    // normalizedStart alone.
    return std::make_shared<DashStepComponent>(directionMode, normalizedStart, 0.0f, false, &parameters);
}

std::shared_ptr<HitActionStepComponentBase> MultiCustomDashComponentNode::BuildComponent() const {
    std::vector<const DashParametersBase*> options;
    // The loop variable must be a reference: the pointers have to lead to the elements of the
    // node's own vector, not to a copy that ends with each pass. Adding or removing elements later
    // could leave them dangling. The order is kept, so options[i] still belongs to distances[i].
    for (const DashParametersComplete& option : parameters)
        options.push_back(&option);
    return std::make_shared<ByDistanceDashStepComponent>(directionMode, normalizedStart, startOffset, fireIdTrigger,
                                                         distances, std::move(options));
}

// Compares sizes only: distances {3, 6} with one dash are reported, with two or three dashes they
// pass. Spare dashes are allowed, and two empty lists pass as well. The problem is reported to the
// context, and nothing is thrown here.
void MultiCustomDashComponentNode::Check(LoadContext& context) const {
    if (parameters.size() < distances.size())
        context.Report(fmt::format("{}: {} distances need at least as many dashes, not {}", Name(), distances.size(),
                                   parameters.size()));
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(CustomDashComponentNode, SingleStepComponentNode) {
    type.Field("normalizedStart", &CustomDashComponentNode::normalizedStart);
    type.Field("startOffset", &CustomDashComponentNode::startOffset);
    type.Field("directionMode", &CustomDashComponentNode::directionMode);
    type.Field("parameters", &CustomDashComponentNode::parameters);
}

// No "startOffset" here, unlike the other two dash nodes, since the node has no such member.
VELMORA_TYPE(DynamicDashComponentNode, SingleStepComponentNode) {
    type.Field("normalizedStart", &DynamicDashComponentNode::normalizedStart);
    type.Field("directionMode", &DynamicDashComponentNode::directionMode);
    type.Field("parameters", &DynamicDashComponentNode::parameters);
}

// Here "parameters" is a list, while in the other nodes of this file it is a single struct. It is
// matched by position with "distances", so reordering one means reordering the other.
VELMORA_TYPE(MultiCustomDashComponentNode, SingleStepComponentNode) {
    type.Field("normalizedStart", &MultiCustomDashComponentNode::normalizedStart);
    type.Field("startOffset", &MultiCustomDashComponentNode::startOffset);
    type.Field("directionMode", &MultiCustomDashComponentNode::directionMode);
    type.Field("distances", &MultiCustomDashComponentNode::distances);
    type.Field("parameters", &MultiCustomDashComponentNode::parameters);
    type.Field("fireIdTrigger", &MultiCustomDashComponentNode::fireIdTrigger);
}

// This node and the two below keep their start and all other settings inside the component's own
// Parameters struct.
VELMORA_TYPE(InstantDashStepComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &InstantDashStepComponentNode::parameters);
}

VELMORA_TYPE(WalkToPlayerComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &WalkToPlayerComponentNode::parameters);
}

VELMORA_TYPE(WarpToPlayerComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &WarpToPlayerComponentNode::parameters);
}

} // namespace Velmora
