/*
 * Supplies the default components of the prep, swing, recover and empty steps, and lets a preset
 * step stand in for a chain of steps kept in a library. The concrete steps only list their
 * components; their base class adds the linked and extra ones and builds the task. The preset step
 * builds no task of its own: it looks up its preset by id and passes the build on. Building and
 * measuring a preset throw when it can't be found, while the plain lookup returns null.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/Steps/HitStepNodes.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackStepLibrary/EnemyAttackStepLibraryGraph.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AttackAimStepComponent.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/PrepEffectsStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/TriggerStepComponents.h"
#include "VelmoraGame/EnemyLogic/Attacks/Parameters/Dash/DashUtils.h"

#include <algorithm>

namespace Velmora::Game {
namespace {

// A disabled animation yields an empty list, so the step still runs with whatever components its
// links and extra behaviours add.
StepComponentList AnimationIf(bool enabled, const AnimationStepComponent::Parameters& animation) {
    if (!enabled)
        return {};
    return {std::make_shared<AnimationStepComponent>(animation)};
}

} // namespace

// The list order is the order of the calls: effects first if enabled, then the animation, the aim
// and last the dash.
StepComponentList PrepHitStepNode::BuildDefaultComponents() const {
    StepComponentList components;
    if (prepVisualsEnabled)
        components.push_back(
            FirePrepEffectsStepComponent::Default(isHeavy, disableCritical ? std::optional(false) : std::nullopt));
    components.push_back(std::make_shared<AnimationStepComponent>(animation));
    components.push_back(std::make_shared<AttackAimStepComponent>(aimLockTimeNormalized, aimLockEnabled));
    // A replaced dash gets no component here at all. This differs from dashEnabled being false,
    // where the call is still made and is given the flag.
    if (!dashReplaced)
        components.push_back(DashUtils::ToHitsStepComponent(dash, dashEnabled, dashDirectionMode));
    return components;
}

// The running mark comes first, so the blackboard already shows the swing when the animation and
// the dash begin.
StepComponentList SwingHitStepNode::BuildDefaultComponents() const {
    return {std::make_shared<FireSwingCallbacksStepComponent>(), std::make_shared<AnimationStepComponent>(animation),
            DashUtils::ToHitsStepComponent(dash, dashEnabled, dashDirectionMode)};
}

StepComponentList RecoverHitStepNode::BuildDefaultComponents() const {
    return AnimationIf(animationEnabled, animation);
}

StepComponentList EmptyHitStepNode::BuildDefaultComponents() const {
    return AnimationIf(animationEnabled, animation);
}

// Null stands for a missing library and also for whatever id the library itself answers with null.
const EnemyAttackPreset* PresetActionStepNode::GetAttackPreset() const {
    return library ? library->GetAttackPreset(id) : nullptr;
}

const EnemyAttackPreset& PresetActionStepNode::RequirePreset() const {
    const EnemyAttackPreset* preset = GetAttackPreset();
    // Both causes of a missing preset end in the same error; the text adds "without a library"
    // when none is set, so the author can tell a wrong id from a missing link.
    if (!preset)
        throw MissingKeyError("{}: no attack preset \"{}\"{}", Name(), id, library ? "" : " without a library");
    return *preset;
}

std::vector<std::shared_ptr<Node>> PresetActionStepNode::BuildStepTreeNodes(const GraphNode& parent, EnemyImpl& user,
                                                                            const ExtraStepBehaviours& extraBehaviours,
                                                                            int startIndex) const {
    // The startIndex goes on unchanged, so the preset's steps count from this node's place in the
    // attack, and extra behaviours meant for those indices still reach them.
    return RequirePreset().BuildStepTreeNodes(parent, user, extraBehaviours, startIndex);
}

int PresetActionStepNode::GetPathLengthDebug() const {
    const std::vector<HitActionStepNodeBase*> path = RequirePreset().GetStepsPath();
    // A preset whose path holds this very node would make the sum below call itself without end,
    // so the check must come before the loop.
    if (std::ranges::find(path, this) != path.end())
        throw InvalidOperationError("Infinite Loop in Attack Preset");
    // Each step reports its own length, so a nested preset counts in full. A path of a prep, a
    // swing and a preset of 3 steps gives 1 + 1 + 3 = 5.
    int length = 0;
    for (const HitActionStepNodeBase* step : path)
        length += step->GetPathLengthDebug();
    return length;
}

// This logs the number of nodes on the path, where a nested preset counts as 1; the path of the
// example above would log 3.
void PresetActionStepNode::LengthCheck() const {
    Log::Info("Length of preset is {}", RequirePreset().GetStepsPath().size());
}

// Without a library the list of ids is empty, and nothing is thrown.
std::vector<std::string> PresetActionStepNode::GetIds() const {
    return library ? library->GetAttackIds() : std::vector<std::string>{};
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(PrepHitStepNode, ConcreteStepNodeBase) {
    type.Field("aimLockEnabled", &PrepHitStepNode::aimLockEnabled);
    type.Field("aimLockTimeNormalized", &PrepHitStepNode::aimLockTimeNormalized);
    type.Field("animation", &PrepHitStepNode::animation);
    type.Field("dashEnabled", &PrepHitStepNode::dashEnabled);
    type.Field("dashReplaced", &PrepHitStepNode::dashReplaced);
    type.Field("dashDirectionMode", &PrepHitStepNode::dashDirectionMode);
    type.Field("dash", &PrepHitStepNode::dash);
    type.Field("prepVisualsEnabled", &PrepHitStepNode::prepVisualsEnabled);
    type.Field("isHeavy", &PrepHitStepNode::isHeavy);
    type.Field("disableCritical", &PrepHitStepNode::disableCritical);
    type.Field("propertyRef", &PrepHitStepNode::propertyRef);
}

VELMORA_TYPE(SwingHitStepNode, ConcreteStepNodeBase) {
    type.Field("animation", &SwingHitStepNode::animation);
    type.Field("dashEnabled", &SwingHitStepNode::dashEnabled);
    type.Field("dashDirectionMode", &SwingHitStepNode::dashDirectionMode);
    type.Field("dash", &SwingHitStepNode::dash);
}

VELMORA_TYPE(RecoverHitStepNode, ConcreteStepNodeBase) {
    type.Field("animationEnabled", &RecoverHitStepNode::animationEnabled);
    type.Field("animation", &RecoverHitStepNode::animation);
}

VELMORA_TYPE(EmptyHitStepNode, ConcreteStepNodeBase) {
    type.Field("animationEnabled", &EmptyHitStepNode::animationEnabled);
    type.Field("animation", &EmptyHitStepNode::animation);
}

// The base here is the plain step node, not the concrete one, so a preset step has no component
// links or minimum duration of its own; those belong to the steps inside the preset.
VELMORA_TYPE(PresetActionStepNode, HitActionStepNodeBase) {
    type.Field("library", &PresetActionStepNode::library);
    type.Field("id", &PresetActionStepNode::id);
    type.Field("propertyRef", &PresetActionStepNode::propertyRef);
}

} // namespace Velmora
