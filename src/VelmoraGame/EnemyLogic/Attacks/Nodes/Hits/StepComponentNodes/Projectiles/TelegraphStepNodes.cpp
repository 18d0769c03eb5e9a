/*
 * Builds the components that show telegraphs and describes the authored settings of their nodes.
 * All three components receive the whole node, so they can reach its overrides and links as well
 * as its plain values. Finding the prep step is shared work: LinkedPrepStep looks at a node's
 * owner, and PrepNode puts an explicit override before that lookup.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Projectiles/TelegraphStepNodes.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/Projectiles/TelegraphStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"

namespace Velmora::Game {

const PrepHitStepNode* LinkedPrepStep(const ActionStepComponentNodeBase& node) {
    // The cast gives null when the owner is another kind of step, and also when there is no owner.
    // Callers have to handle null.
    return dynamic_cast<const PrepHitStepNode*>(node.GetOwner());
}

std::shared_ptr<HitActionStepComponentBase> ShowProjectilePrepStepNode::BuildComponent() const {
    return std::make_shared<ShowProjectilePrepStepComponent>(*this);
}

const PrepHitStepNode* ShowProjectilePrepStepNode::PrepNode() const {
    // An override wins without the owner being looked at. With no override on a node whose owner
    // is an ordinary hit step, the result is null.
    return prepNodeOverride ? prepNodeOverride : LinkedPrepStep(*this);
}

std::shared_ptr<HitActionStepComponentBase> ShowCurvedProjectilePrepStepNode::BuildComponent() const {
    // This node has no override for its prep step, but LinkedPrepStep takes the base node type and
    // so works for it too.
    return std::make_shared<ShowCurvedProjectilePrepStepComponent>(*this);
}

std::shared_ptr<HitActionStepComponentBase> ShowAOEPrepNode::BuildComponent() const {
    return std::make_shared<ShowAOEStepComponent>(*this);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::ShowAOEPrepNode;
using Game::ShowCurvedProjectilePrepStepNode;
using Game::ShowProjectilePrepStepNode;
using Game::SingleStepComponentNode;
using IndicatorParameters = Game::ShowProjectilePrepStepNode::IndicatorParameters;
using AOEParameters = Game::ShowAOEPrepNode::Parameters;

VELMORA_TYPE(IndicatorParameters) {
    type.Field("takesCounter", &IndicatorParameters::takesCounter);
    type.Field("arc", &IndicatorParameters::arc);
    type.Field("count", &IndicatorParameters::count);
    type.Field("range", &IndicatorParameters::range);
    type.Field("pivotOverride", &IndicatorParameters::pivotOverride);
}

VELMORA_TYPE(AOEParameters) {
    type.Field("scale", &AOEParameters::scale);
    // The mode's names are listed in VELMORA_ENUM beside the node's class, so a new mode has to be
    // added there as well as to the enum.
    type.Field("mode", &AOEParameters::mode);
    type.Field("dashDistance", &AOEParameters::dashDistance);
    type.Field("offsetPivot", &AOEParameters::offsetPivot);
    type.Field("manualOffset", &AOEParameters::manualOffset);
    type.Field("templateOverride", &AOEParameters::templateOverride);
}

VELMORA_TYPE(ShowProjectilePrepStepNode, SingleStepComponentNode) {
    type.Field("lineWidth", &ShowProjectilePrepStepNode::lineWidth);
    type.Field("normalizedStart", &ShowProjectilePrepStepNode::normalizedStart);
    type.Field("useCustomParameters", &ShowProjectilePrepStepNode::useCustomParameters);
    type.Field("parameters", &ShowProjectilePrepStepNode::parameters);
    // Null is the default and has a meaning: PrepNode then falls back to the owner.
    type.Field("prepNodeOverride", &ShowProjectilePrepStepNode::prepNodeOverride);
    type.Field("hitNodeOverride", &ShowProjectilePrepStepNode::hitNodeOverride);
}

VELMORA_TYPE(ShowCurvedProjectilePrepStepNode, SingleStepComponentNode) {
    type.Field("lineWidth", &ShowCurvedProjectilePrepStepNode::lineWidth);
}

VELMORA_TYPE(ShowAOEPrepNode, SingleStepComponentNode) {
    type.Field("normalizedStart", &ShowAOEPrepNode::normalizedStart);
    type.Field("parameters", &ShowAOEPrepNode::parameters);
}

} // namespace Velmora
