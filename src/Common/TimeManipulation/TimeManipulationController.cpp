/*
 * Works out one time scale from freezes and modifiers and writes it to the engine. Modifiers come
 * in through AddModifier and leave through RemoveModifier or, when their countdown is over,
 * through Update; both ways run the callback. Freezing pauses the timers of timed modifiers, so
 * that their remaining time is kept. All these paths end in RefreshScale or call it before they
 * tell listeners.
 */
#include "Common/TimeManipulation/TimeManipulationController.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"

namespace Velmora::Common {

// How far the modifier has faded: 0 at full strength, 1 at its end. The countdown's elapsed time
// is negative until it is over, hence the minus sign. With a duration of 0.25 and a falloffStart
// of 0.8 the falloff takes 0.05 seconds: at 0.2 seconds left the clamp gives 0, at 0.025 left the
// result is 0.5.
float TimeManipulationController::Modifier::CurrentFalloff() const {
    if (!falloffTime || *falloffTime <= 0)
        return 0;
    const float secondsLeft = -timer.ElapsedSeconds();
    return Clamp01((*falloffTime - secondsLeft) / *falloffTime);
}

int TimeManipulationController::AddModifier(float scale, std::optional<float> duration, float falloffStart,
                                            Callback<> callback) {
    Modifier modifier;
    modifier.id = nextId++;
    modifier.scale = scale;
    modifier.callback = std::move(callback);
    if (duration) {
        modifier.timer = Stopwatch::CreateWithCountdown(*duration, true);
        modifier.falloffTime = (1 - falloffStart) * *duration;
    } else {
        // A stopped timer never counts as expired, so such a modifier stays until RemoveModifier.
        modifier.timer = Stopwatch::CreateStopped();
    }
    // OnFrozen has already run and missed this modifier; OnUnfrozen will resume it with the
    // others.
    if (IsFrozen() && duration)
        modifier.timer.Pause();
    modifiers.push_back(std::move(modifier));
    RefreshScale();
    Log::Info("Added Modifier {}, time scale now {}", scale, timeScale);
    return modifiers.back().id;
}

int TimeManipulationController::AddModifier(const ModifierPreset& preset, Callback<> callback) {
    return AddModifier(preset.scale, preset.duration, preset.falloffStart, std::move(callback));
}

int TimeManipulationController::AddModifierByPreset(std::string_view id, Callback<> callback) {
    // Without a configuration every preset id counts as missing.
    const ModifierPreset* preset = config ? config->presets.Find(std::string(id)) : nullptr;
    if (!preset)
        throw MissingKeyError("There is no time-scale preset \"{}\"", id);
    return AddModifier(*preset, std::move(callback));
}

void TimeManipulationController::RemoveModifier(int id) {
    const auto found = std::ranges::find(modifiers, id, &Modifier::id);
    if (found == modifiers.end())
        return;
    // Moved out before the erase destroys it, and run after, so the callback may itself add or
    // remove modifiers.
    const Callback<> callback = std::move(found->callback);
    modifiers.erase(found);
    callback();
    RefreshScale();
}

void TimeManipulationController::AddFreeze() {
    if (freezeRequest.CountUp())
        OnFrozen();
}

void TimeManipulationController::RemoveFreeze() {
    if (freezeRequest.CountDown())
        OnUnfrozen();
}

void TimeManipulationController::Update() {
    std::vector<Callback<>> expired;
    // Callbacks are only collected here: one that added or removed a modifier would change the
    // vector during the walk.
    std::erase_if(modifiers, [&](Modifier& modifier) {
        if (!modifier.HasExpired())
            return false;
        expired.push_back(std::move(modifier.callback));
        return true;
    });
    for (const Callback<>& callback : expired)
        callback();
    // Needed every frame, since falloffs move with time even when no modifier comes or goes.
    RefreshScale();
}

void TimeManipulationController::OnDestroy() {
    // A session that ends paused or slowed must not leave the next one so: its controller, if it has one yet, writes
    // its own scale every frame.
    Time::SetScale(1);
}

void TimeManipulationController::RefreshScale() {
    float scale = 1;
    if (IsFrozen()) {
        scale = 0;
    } else {
        // A modifier of 0.5 halfway through its falloff gives 0.5 + 0.5 * 0.5 = 0.75; with a
        // second one of 0.4 at full strength the scale is 0.3. No modifiers leave it at 1.
        for (const Modifier& modifier : modifiers)
            scale *= modifier.scale + (1 - modifier.scale) * modifier.CurrentFalloff();
    }
    timeScale = scale;
    Time::SetScale(scale);
}

void TimeManipulationController::OnFrozen() {
    for (Modifier& modifier : modifiers)
        if (modifier.falloffTime)
            modifier.timer.Pause();
    RefreshScale();
    SetFrozenVariable(true);
    FreezeStateChanged.Invoke(true);
}

void TimeManipulationController::OnUnfrozen() {
    // Only modifiers with a duration have a falloffTime; the untimed ones keep their stopped
    // timer.
    for (Modifier& modifier : modifiers)
        if (modifier.falloffTime)
            modifier.timer.Resume();
    RefreshScale();
    SetFrozenVariable(false);
    FreezeStateChanged.Invoke(false);
}

void TimeManipulationController::SetFrozenVariable(bool frozen) const {
    if (config && config->IsFrozenVar)
        config->IsFrozenVar->SetValue(frozen);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ModifierPreset;
using Common::TimeManipulationConfigs;
using Common::TimeManipulationController;

VELMORA_TYPE(ModifierPreset) {
    type.Field("scale", &ModifierPreset::scale);
    type.Field("duration", &ModifierPreset::duration);
    type.Field("falloffStart", &ModifierPreset::falloffStart);
}

VELMORA_TYPE(TimeManipulationConfigs, Asset) {
    type.Field("IsFrozenVar", &TimeManipulationConfigs::IsFrozenVar);
    type.Field("presets", &TimeManipulationConfigs::presets);
}

VELMORA_TYPE(TimeManipulationController, MonoBehaviour) {}
} // namespace Velmora
