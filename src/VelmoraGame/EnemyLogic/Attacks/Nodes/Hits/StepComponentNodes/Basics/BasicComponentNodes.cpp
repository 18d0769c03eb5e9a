/*
 * Builds the components for aiming, tells and stagger armour, and registers these nodes along with
 * the on-demand tell, id trigger and hitbox nodes that build theirs inline. The tell takes the
 * most work: its length can depend on another step of the graph, so the node follows a port to
 * find that step before it fills in the parameters. That lookup happens anew at each build, so the
 * tell follows later edits to the step it refers to.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Basics/BasicComponentNodes.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/EnemyAttackStepLibraryGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AttackAimStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"

namespace Velmora::Game {

std::shared_ptr<HitActionStepComponentBase> AttackAimStepComponentNode::BuildComponent() const {
    // The second argument is fixed here and cannot be authored on this node.
    return std::make_shared<AttackAimStepComponent>(aimTimeNormalized, true);
}

float PrepEffectsStepComponentNode::ExtraFixedDuration() const {
    // Asked for as a plain GraphNode because the port may lead to a prep step or to a preset,
    // which the casts below tell apart.
    const GraphNode* referenced = Common::NodeGraphExtensions::GetOutput<GraphNode>(*this, "dynamicDurationRef");
    const PrepHitStepNode* prep = nullptr;
    const auto* preset = dynamic_cast<const PresetActionStepNode*>(referenced);
    // A preset is resolved to the first prep step of its attack. With no preset on the port, or
    // one that yields no attack, the else branch tries the node itself as a prep step.
    if (const EnemyAttackPreset* found = preset ? preset->GetAttackPreset() : nullptr)
        prep = found->GetFirstPrep();
    else
        prep = dynamic_cast<const PrepHitStepNode*>(referenced);
    // With 0.2 authored and a prep step of at least 0.5 seconds, the result is 0.7. With nothing
    // linked, or a preset without a prep step, it stays 0.2.
    return extraFixedDuration + (prep ? prep->basicParameters.minDuration : 0.0f);
}

std::shared_ptr<HitActionStepComponentBase> PrepEffectsStepComponentNode::BuildComponent() const {
    FirePrepEffectsStepComponent::Parameters parameters;
    parameters.start = start;
    parameters.normalizedDuration = normalizedDuration;
    // Must be the method and not the field of nearly the same name: the field alone would leave
    // out the linked prep step.
    parameters.extraFixedDuration = ExtraFixedDuration();
    parameters.startFixedOffset = startFixedOffset;
    parameters.allowOverflow = allowOverflow;
    parameters.cancelIfHit = cancelIfHitPlayer;
    parameters.isHeavy = isHeavy;
    // Follows isHeavy, so a heavy tell has its critical part enabled and a light one does not;
    // there is no separate setting for it.
    parameters.criticalEnabled = CriticalEnabled();
    parameters.customCriticalStart = customCriticalStart;
    // Passed even when customCriticalStart is off, so the component gets both the flag and the
    // value.
    parameters.criticalStart = criticalStart;
    return std::make_shared<FirePrepEffectsStepComponent>(parameters);
}

// The integer becomes an additive modifier: +1 by default, or +2 when overrideDefault is on and
// buffOverride keeps its initial value.
std::shared_ptr<HitActionStepComponentBase> StaggerArmorBuffStepComponentNode::BuildComponent() const {
    return std::make_shared<StatModifierStepComponent>(std::string(EnemyStatIds::StaggerArmor),
                                                       Common::StatModifier::Additive(static_cast<float>(Value())));
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(AttackAimStepComponentNode, SingleStepComponentNode) {
    type.Field("aimTimeNormalized", &AttackAimStepComponentNode::aimTimeNormalized);
}

// The port "dynamicDurationRef" is registered next to the plain values. CriticalEnabled has no
// entry, as it is derived from isHeavy.
VELMORA_TYPE(PrepEffectsStepComponentNode, SingleStepComponentNode) {
    using N = PrepEffectsStepComponentNode;
    type.Field("start", &N::start);
    type.Field("startFixedOffset", &N::startFixedOffset);
    type.Field("normalizedDuration", &N::normalizedDuration);
    type.Field("extraFixedDuration", &N::extraFixedDuration);
    type.Field("dynamicDurationRef", &N::dynamicDurationRef);
    type.Field("allowOverflow", &N::allowOverflow);
    type.Field("isHeavy", &N::isHeavy);
    type.Field("cancelIfHitPlayer", &N::cancelIfHitPlayer);
    type.Field("customCriticalStart", &N::customCriticalStart);
    type.Field("criticalStart", &N::criticalStart);
}

VELMORA_TYPE(OnDemandPrepComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &OnDemandPrepComponentNode::parameters);
}

VELMORA_TYPE(FireIdTriggerStepComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &FireIdTriggerStepComponentNode::parameters);
}

// buffOverride can be authored at any time but counts only while overrideDefault is on. The
// default of 1 is a constant and is not registered.
VELMORA_TYPE(StaggerArmorBuffStepComponentNode, SingleStepComponentNode) {
    type.Field("overrideDefault", &StaggerArmorBuffStepComponentNode::overrideDefault);
    type.Field("buffOverride", &StaggerArmorBuffStepComponentNode::buffOverride);
}

// The whole settings struct is one field, as with the on-demand tell and the id trigger above.
VELMORA_TYPE(UpdateHitbox, SingleStepComponentNode) {
    type.Field("parameters", &UpdateHitbox::parameters);
}

} // namespace Velmora
