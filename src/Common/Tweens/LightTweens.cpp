/*
 * Animates the intensity of a 2D light in two ways: an oscillation that can start itself and
 * repeat, and a move to a given level on request. Both hold on to their tween, the first to pause
 * and resume it with the component, the second to replace it when a new level is asked for.
 * Without a light on the object, neither starts a tween.
 */
#include "Common/Tweens/LightTweens.h"

#include "Common/Utils/AmbientRandom.h"
#include "Common/Utils/CameraCulling.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Renderer.h"
#include "Engine/Tweens/Tweens.h"

#include <algorithm>

namespace Velmora::Common {
namespace {
/// The longest random wait before an oscillation begins, so that neighbouring lights do not breathe together.
constexpr float MaxStartDelay = 1;
/// Up and back down once.
constexpr int SingleBreath = 2;
} // namespace

void LightOscillate::Awake() {
    light2D_ = GetComponent<Light2D>();
    if (autoFire)
        Fire();
    if (autoBuildDisabler)
        BuildDisabler();
}

void LightOscillate::Fire() {
    // Keeps a second tween off the same intensity. An endless oscillation does not complete, so
    // running_ stays set and later calls have no effect; a single breath can be fired again once
    // it has completed.
    if (running_ || !light2D_)
        return;
    running_ = true;
    tween_ = Tweens::Field<float>(*light2D_, "intensity", increase, halfPeriod);
    // With an intensity of 1 and an increase of 0.5, the light swings between 1 and 1.5.
    tween_->SetRelative()
        .SetDelay(AmbientRandom::Source().Range(0.0f, MaxStartDelay))
        .SetEase(totalEase)
        .SetLoops(loop ? Tween::Endless : SingleBreath, LoopType::Yoyo)
        .OnComplete({this, [this] { running_ = false; }});
}

void LightOscillate::BuildDisabler() {
    const Ref<Renderer> renderer = GetObject().GetComponentInParent<Renderer>();
    if (!renderer) {
        Log::Warning("Did not find a renderer to attach a disabler ({})", GetObject().Path());
        return;
    }
    // The breathing stops while its renderer is off screen.
    Ref<DisableWhenNotRendered> disabler = renderer->GetObject().GetComponent<DisableWhenNotRendered>();
    // An existing disabler is shared, so several lights under one renderer register with the same
    // one, and its visibilityRenderer is left as it is.
    if (!disabler) {
        disabler = renderer->GetObject().AddComponent<DisableWhenNotRendered>();
        disabler->visibilityRenderer = renderer;
    }
    const Ref<Component> self(this);
    if (std::ranges::find(disabler->toggleBehaviours, self) == disabler->toggleBehaviours.end())
        disabler->toggleBehaviours.push_back(self);
}

void LightOscillate::OnEnable() {
    if (tween_)
        tween_->Play();
}

// The tween is kept and running_ stays set while paused, so a Fire in the meantime does not start
// a second one.
void LightOscillate::OnDisable() {
    if (tween_)
        tween_->Pause();
}

void OnConditionTweenLight::OnStart() {
    target_ = GetComponent<Light2D>();
    // TweenTo does nothing until the light is found here, so the recorded intensity is not one
    // that it has already changed.
    if (target_)
        initialIntensity_ = target_->intensity;
}

void OnConditionTweenLight::TweenTo(float intensity, float duration, bool instantly) {
    if (!target_)
        return;
    // The earlier tween has to end first, or two would write the same intensity when requests
    // overlap.
    if (tween_)
        tween_->Kill();
    tween_ = Tweens::Field<float>(*target_, "intensity", IntensityScale() * intensity, duration);
    if (instantly)
        tween_->Complete();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ConditionListenerBase;
using Common::LightOscillate;
using Common::OnConditionTweenLight;

VELMORA_TYPE(LightOscillate, MonoBehaviour) {
    type.Field("halfPeriod", &LightOscillate::halfPeriod);
    type.Field("increase", &LightOscillate::increase);
    type.Field("totalEase", &LightOscillate::totalEase);
    type.Field("autoFire", &LightOscillate::autoFire);
    type.Field("loop", &LightOscillate::loop);
    type.Field("autoBuildDisabler", &LightOscillate::autoBuildDisabler);
    type.Method("Fire", &LightOscillate::Fire);
    type.Method("BuildDisabler", &LightOscillate::BuildDisabler);
}

VELMORA_TYPE(OnConditionTweenLight, ConditionListenerBase) {
    type.Field("relative", &OnConditionTweenLight::relative);
    type.Field("upIntensity", &OnConditionTweenLight::upIntensity);
    type.Field("upTransition", &OnConditionTweenLight::upTransition);
    type.Field("downIntensity", &OnConditionTweenLight::downIntensity);
    type.Field("downTransition", &OnConditionTweenLight::downTransition);
}

} // namespace Velmora
