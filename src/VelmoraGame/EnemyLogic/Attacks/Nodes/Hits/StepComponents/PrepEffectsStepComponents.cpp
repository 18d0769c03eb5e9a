/*
 * Shows the enemy's tell and opens its critical window, either at a set moment of the step or each
 * time a named id trigger fires. Both components work out a length in seconds, invoke the body's
 * preparation callback, then pass the length to ShowTell and, if critical is enabled, to
 * StartCriticalTimer. Cancelling either drops the tell and the window together. The trigger-driven
 * one registers its callbacks in Begin and has to take them out again in Finish or Cancel. It
 * keeps only a reference to its parameters, so their owner must outlive it.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/StepComponents/PrepEffectsStepComponents.h"

#include "Common/Animation/CallbackAnimationPlayer.h"
#include "Common/Blackboards/BlackboardManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Engine/BehaviourTrees/Blackboard.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Log.h"
#include "VelmoraGame/EnemyLogic/Attacks/AttackBlackboardKeys.h"
#include "VelmoraGame/EnemyLogic/Attacks/BTNodes/Hits/HitActionStepBTNode.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"

#include <algorithm>

namespace Velmora::Game {

std::shared_ptr<FirePrepEffectsStepComponent>
FirePrepEffectsStepComponent::Default(bool isHeavy, std::optional<bool> criticalEnabledOverride) {
    Parameters parameters;
    parameters.isHeavy = isHeavy;
    // Critical follows heavy unless the caller decides: Default(true) is critical, Default(true,
    // false) and Default(false) are not.
    parameters.criticalEnabled = criticalEnabledOverride.value_or(isHeavy);
    const Ref<Common::BlackboardManager> store = Common::BlackboardManager::InstanceIfAvailable();
    if (store && store->HasValue(DefaultStartId, Common::BlackboardScope::System))
        parameters.criticalStart = store->GetValue<float>(DefaultStartId, Common::BlackboardScope::System);
    return std::make_shared<FirePrepEffectsStepComponent>(parameters);
}

std::optional<float> FirePrepEffectsStepComponent::CriticalTimeOverride() const {
    // A criticalStart that is set without the custom flag, even one read from the store, goes no
    // further than this.
    if (!parameters_.customCriticalStart)
        return std::nullopt;
    return parameters_.criticalStart;
}

void FirePrepEffectsStepComponent::OnFired() {
    // Leaves before anything is shown, so totalDuration_ keeps its earlier value, 0 if nothing has
    // fired.
    if (parameters_.cancelIfHit && Board().Get<bool>(AttackKeys::AttackHasHit))
        return;
    Body().callbacks.attackPreparation.Invoke();
    float prepTime = DurationMultiplier() * Step().Duration() + parameters_.extraFixedDuration;
    // Cuts the tell to what is left of the step: with a 2 s step, a multiplier of 1, 0.5 s extra
    // and a fire moment at 0.5 s, 2.5 s becomes 1.5 s. The inner max matters when the fixed offset
    // puts the moment past the step's end, as std::clamp is undefined if its upper bound is below
    // the lower one.
    if (!parameters_.allowOverflow)
        prepTime = std::clamp(prepTime, 0.0f, std::max(0.0f, Step().Duration() - FireTimeAbsolute()));
    totalDuration_ = prepTime;
    User().ShowTell(prepTime, parameters_.isHeavy, parameters_.criticalEnabled, CriticalTimeOverride());
    if (parameters_.criticalEnabled)
        User().StartCriticalTimer(totalDuration_, CriticalTimeOverride());
}

void FirePrepEffectsStepComponent::Cancel() {
    User().CancelPrepEffects();
    User().DisableCritical();
}

void FirePrepEffectsStepComponent::Finish() {
    TimedStepComponent::Finish();
    // With overflow the window is left open here, since it may outlast the step just as the tell
    // does.
    if (!parameters_.allowOverflow)
        User().DisableCritical();
}

void OnDemandPrepStepComponent::Begin() {
    Common::IdTriggerContext& triggers = Triggers();
    triggers.Register(parameters_.trigger, Callback<>{this, &OnDemandPrepStepComponent::Fire});
    if (!parameters_.cancelTrigger.empty())
        triggers.Register(parameters_.cancelTrigger, Callback<>{this, &OnDemandPrepStepComponent::CancelEffects});
    // Without a requirement the trigger works from the start; otherwise Fire returns early until
    // Enable has run.
    if (parameters_.enableRequirementTrigger.empty())
        enabled_ = true;
    else
        triggers.Register(parameters_.enableRequirementTrigger, Callback<>{this, &OnDemandPrepStepComponent::Enable});
}

// The duration mode decides how prepDuration is read: 0.5 means half a second when Absolute, 1 s
// FromStep of a 2 s step, and 0.6 s by a reference animation of 1.2 s.
float OnDemandPrepStepComponent::PrepTime() const {
    switch (parameters_.durationMode) {
    case DurationMode::Absolute:
        return parameters_.prepDuration;
    case DurationMode::FromStep:
        return parameters_.prepDuration * Step().Duration();
    case DurationMode::ByReferenceAnimation:
        return parameters_.prepDuration * Animations().GetDuration(parameters_.refAnimationId);
    }
    throw NotImplementedError("No prep duration mode {}", static_cast<int>(parameters_.durationMode));
}

void OnDemandPrepStepComponent::Fire() {
    if (!enabled_)
        return;
    Log::Info("Fired {}", parameters_.trigger);
    Body().callbacks.attackPreparation.Invoke();
    const float prepTime = PrepTime();
    // The custom timing counts only when both flags are set; otherwise the optional stays empty.
    const std::optional<float> window = parameters_.criticalEnabled && parameters_.customCriticalTiming
                                            ? std::optional(parameters_.criticalTiming)
                                            : std::nullopt;
    User().ShowTell(prepTime, parameters_.isHeavy, true, window);
    if (parameters_.criticalEnabled)
        User().StartCriticalTimer(prepTime, window);
}

// Leaves the registrations in place, so after a cancel trigger the main trigger can still start a
// new tell.
void OnDemandPrepStepComponent::CancelEffects() {
    User().CancelPrepEffects();
    User().DisableCritical();
}

// The callbacks hold a raw `this`, so they must be gone before the component is. Each id and
// method here has to match its registration in Begin.
void OnDemandPrepStepComponent::RemoveRegistrations() {
    Common::IdTriggerContext& triggers = Triggers();
    triggers.Remove(parameters_.trigger, Callback<>{this, &OnDemandPrepStepComponent::Fire});
    triggers.Remove(parameters_.cancelTrigger, Callback<>{this, &OnDemandPrepStepComponent::CancelEffects});
    triggers.Remove(parameters_.enableRequirementTrigger, Callback<>{this, &OnDemandPrepStepComponent::Enable});
}

void OnDemandPrepStepComponent::Cancel() {
    CancelEffects();
    RemoveRegistrations();
}

void OnDemandPrepStepComponent::Finish() {
    // The tell may run on into the next step unless the parameters forbid it, but the critical
    // window is closed either way.
    if (parameters_.cancelEffectsOnFinish)
        User().CancelPrepEffects();
    User().DisableCritical();
    RemoveRegistrations();
}

} // namespace Velmora::Game

namespace Velmora {
using namespace Game;

VELMORA_TYPE(OnDemandPrepStepComponent::Parameters) {
    using P = OnDemandPrepStepComponent::Parameters;
    type.Field("trigger", &P::trigger);
    type.Field("cancelTrigger", &P::cancelTrigger);
    type.Field("enableRequirementTrigger", &P::enableRequirementTrigger);
    type.Field("isHeavy", &P::isHeavy);
    type.Field("cancelEffectsOnFinish", &P::cancelEffectsOnFinish);
    type.Field("durationMode", &P::durationMode);
    type.Field("prepDuration", &P::prepDuration);
    type.Field("refAnimationId", &P::refAnimationId);
    type.Field("criticalEnabled", &P::criticalEnabled);
    type.Field("customCriticalTiming", &P::customCriticalTiming);
    type.Field("criticalTiming", &P::criticalTiming);
}

} // namespace Velmora
