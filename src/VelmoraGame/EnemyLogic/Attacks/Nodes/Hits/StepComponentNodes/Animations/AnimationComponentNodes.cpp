/*
 * Builds the component that changes the animation setup, works out how long its clip plays, and
 * registers the animation nodes with their authored fields. The other two nodes build their
 * components inline in the header.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponentNodes/Animations/AnimationComponentNodes.h"

#include "Common/Animation/AnimationSetup.h"
#include "Engine/Animation/AnimationClip.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/AnimationSetupChangeComponent.h"

namespace Velmora::Game {

std::shared_ptr<HitActionStepComponentBase> AnimationSetupChangeNode::BuildComponent() const {
    // Passes the node itself, as this node keeps its settings in its own fields and has no
    // parameters struct.
    return std::make_shared<AnimationSetupChangeComponent>(*this);
}

float AnimationSetupChangeNode::ClipDuration() const {
    // A null setup is treated like a setup without the clip: both reach the throw below, as does
    // an entry whose clip is null.
    const Common::AnimationSetup::Entry* entry = setup ? setup->Find(clipId) : nullptr;
    if (!entry || !entry->clip)
        throw MissingKeyError("{}: the animation setup has no clip \"{}\"", Name(), clipId);
    // Speed shortens the time: a clip of 3 seconds at speed 1.5 lasts 2 seconds. The speed must
    // not be 0.
    return entry->clip->Length() / entry->speed;
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

// A plain struct registered without a base; the walk-and-turn node below exposes it whole as its
// one "parameters" field.
VELMORA_TYPE(TurnWalkAnimationComponent::Parameters) {
    using P = TurnWalkAnimationComponent::Parameters;
    type.Field("requiredLoops", &P::requiredLoops);
    type.Field("playTurnAtStart", &P::playTurnAtStart);
    type.Field("walkAnimation", &P::walkAnimation);
    type.Field("turnAnimation", &P::turnAnimation);
    type.Field("turnTrigger", &P::turnTrigger);
}

VELMORA_TYPE(PlayAnimationComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &PlayAnimationComponentNode::parameters);
}

VELMORA_TYPE(AnimationSetupChangeNode, SingleStepComponentNode) {
    type.Field("setup", &AnimationSetupChangeNode::setup);
    type.Field("waitForAnimation", &AnimationSetupChangeNode::waitForAnimation);
    type.Field("clipId", &AnimationSetupChangeNode::clipId);
}

VELMORA_TYPE(TurnWalkAnimationComponentNode, SingleStepComponentNode) {
    type.Field("parameters", &TurnWalkAnimationComponentNode::parameters);
}

} // namespace Velmora
