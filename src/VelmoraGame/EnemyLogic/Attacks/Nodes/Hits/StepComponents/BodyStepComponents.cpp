/*
 * Applies step effects to the enemy's body: a stat modifier, a change to one hitbox, and a freeze
 * when a hit is braced. The modifier and the brace subscription are each registered with `this`
 * and removed with the same `this`, so both halves of a pair have to run on the same component.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/BodyStepComponents.h"

#include "Common/Movement/Flocking/FlockingSeeker2D.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Common/Timers/LocalFreezeFrame.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

namespace Velmora::Game {

void StatModifierStepComponent::Begin() {
    Body().statsHolder->AddModifier(statId_, this, modifier_);
}

void StatModifierStepComponent::RemoveModifier() {
    Body().statsHolder->RemoveModifier(statId_, this);
}

void UpdateHitboxStepComponent::OnFired() {
    HitboxContainer& container = *Body().hitboxContainer;
    CounterableHitbox& hitbox = container.GetHitbox(parameters_.hitboxId);
    Log::Info("Updating Hitbox ({})", hitbox.LogName());
    if (parameters_.updateHitboxActions)
        hitbox.actions = parameters_.hitboxActions;
    // Written whether or not the actions are updated, so a step meant to change only the actions
    // or material also sets the critical flag.
    hitbox.isOnCriticalFrame = parameters_.isCritical;
    if (!parameters_.updateMaterial)
        return;
    const Material* material = container.GetMaterial(parameters_.hitboxActions);
    // All child sprites are given the same Material object. The cast only drops const, so a change
    // made through one sprite would show on the others.
    for (const Ref<SpriteRenderer>& sprite : hitbox.GetObject().GetComponentsInChildren<SpriteRenderer>())
        sprite->material = const_cast<Material*>(material);
}

void HitBraceStepComponent::Init() {
    User().KiHitBraced.Subscribe(this, &HitBraceStepComponent::OnBraced);
}

void HitBraceStepComponent::Finish() {
    // The event was given a raw `this` in Init, so this has to run before the component is
    // destroyed.
    User().KiHitBraced.Unsubscribe(this, &HitBraceStepComponent::OnBraced);
}

void HitBraceStepComponent::OnBraced() {
    // One freeze per component: further braced hits in the same step are ignored.
    if (didBraceFreeze_)
        return;
    didBraceFreeze_ = true;
    isBracing_ = true;
    Common::LocalFreezeFrame& freeze = *Body().freezeFrame;
    freeze.DoFreezeFrame({this, &HitBraceStepComponent::OnFreezeOver});
    // The seeker stops for the freeze frame's own length, so movement and freeze are timed by one
    // value.
    Seeker().StopFor(freeze.freezeTime, Vec3(Step().TargetDirection(), 0));
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(UpdateHitboxStepComponent::Parameters) {
    using P = UpdateHitboxStepComponent::Parameters;
    type.Field("hitboxId", &P::hitboxId);
    type.Field("time", &P::time);
    type.Field("isCritical", &P::isCritical);
    type.Field("updateMaterial", &P::updateMaterial);
    type.Field("updateHitboxActions", &P::updateHitboxActions);
    type.Field("hitboxActions", &P::hitboxActions);
}

} // namespace Velmora
