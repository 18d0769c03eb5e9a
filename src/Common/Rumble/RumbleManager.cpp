/*
 * Keeps the running rumbles in a list sorted by end time and turns it into motor speeds.
 * BeginRumble stamps an entry with real time and applies the list at once; Update applies it again
 * each frame, dropping what has expired. The pause event and the option's blackboard variable cut
 * in from outside, connected in OnAwake and released in OnDestroy.
 */
#include "Common/Rumble/RumbleManager.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/TimeManipulation/PauseController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Input/InputDevice.h"

#include <algorithm>

namespace Velmora::Common {

void RumbleManager::OnAwake() {
    pauseController_ = PauseController::Instance();
    pauseController_->PauseStateChanged.Subscribe(this, &RumbleManager::OnPauseStateChanged);
    blackboardManager_ = BlackboardManager::Instance();
    if (config->rumbleEnabledVar)
        blackboardManager_->AddListener(*config->rumbleEnabledVar, {this, &RumbleManager::OnRumbleEnabledChanged});
    RefreshRumble();
}

void RumbleManager::RefreshRumble() {
    // Without a configured variable, rumble counts as enabled.
    rumbleEnabled_ = !config->rumbleEnabledVar || config->rumbleEnabledVar->Value();
}

void RumbleManager::BeginRumble() {
    BeginRumble(nullptr);
}

void RumbleManager::BeginRumble(float duration) {
    BeginRumble(nullptr, duration);
}

void RumbleManager::BeginRumble(const RumblePattern* pattern, std::optional<float> durationOverride) {
    if (!rumbleEnabled_)
        return;
    if (!pattern)
        pattern = config->defaultRumblePattern;
    const InputDevice* gamepad = Input::Current(DeviceKind::Gamepad);
    if (!gamepad) {
        Log::Warning("Rumble was not activated because no gamepad was found");
        return;
    }
    const float now = Time::Unscaled();
    // Keeps the gamepad's id rather than the pointer, so each later use looks the device up again
    // and copes with one that is no longer found.
    activeRumbles_.push_back({gamepad->Id(), now + durationOverride.value_or(pattern->duration), pattern, now});
    // RefreshRumbles writes the motors in list order, so the rumble that ends last must come last
    // for its speeds to remain. The stable sort lets the newer of two equal end times win.
    std::stable_sort(activeRumbles_.begin(), activeRumbles_.end(),
                     [](const RumbleInstance& a, const RumbleInstance& b) { return a.endTime < b.endTime; });
    // Starts the motors now instead of on the next Update; while paused this does nothing and the
    // entry waits.
    RefreshRumbles();
}

bool RumbleManager::IsPaused() const {
    return pauseController_ && pauseController_->IsPaused();
}

void RumbleManager::ResetHaptics(const RumbleInstance& instance) const {
    if (InputDevice* gamepad = Input::FindDevice(instance.gamepad))
        gamepad->ResetHaptics();
}

void RumbleManager::RefreshRumbles() {
    // Keeps Update from restarting motors that the pause has silenced. Expired entries stay in the
    // list until the first refresh after it.
    if (IsPaused())
        return;
    const float now = Time::Unscaled();
    for (auto it = activeRumbles_.begin(); it != activeRumbles_.end();) {
        if (it->endTime < now) {
            // Expired entries sit at the front of the sorted list, so this reset comes before the
            // surviving rumbles write their speeds again in the same pass.
            ResetHaptics(*it);
            it = activeRumbles_.erase(it);
            continue;
        }
        const float span = it->endTime - it->startTime;
        // A rumble from 10 to 12 seconds is at 0.25 when the time is 10.5. A zero duration would
        // divide by zero, so it stays at the start of the curves.
        const float t = span > 0 ? std::clamp((now - it->startTime) / span, 0.0f, 1.0f) : 0.0f;
        const float overall = it->pattern->curve.Evaluate(t);
        // Each motor gets its own curve times the overall curve times its strength: 0.5 * 0.8 *
        // 0.5 gives 0.2.
        if (InputDevice* gamepad = Input::FindDevice(it->gamepad))
            gamepad->SetMotorSpeeds(it->pattern->curveLow.Evaluate(t) * overall * it->pattern->lowFrequency,
                                    it->pattern->curveHigh.Evaluate(t) * overall * it->pattern->highFrequency);
        ++it;
    }
}

void RumbleManager::StopAllRumbles() {
    for (const RumbleInstance& instance : activeRumbles_)
        ResetHaptics(instance);
}

void RumbleManager::OnPauseStateChanged(bool paused) {
    if (paused)
        StopAllRumbles();
    else if (rumbleEnabled_)
        RefreshRumbles();
}

void RumbleManager::OnRumbleEnabledChanged(const BlackboardValue&) {
    RefreshRumble();
    if (rumbleEnabled_)
        return;
    // Reset before clearing, because the entries hold the gamepad ids. The clearing is needed too:
    // RefreshRumbles does not look at the option and would start the motors again.
    StopAllRumbles();
    activeRumbles_.clear();
}

void RumbleManager::OnDestroy() {
    if (!config)
        return;
    if (pauseController_)
        pauseController_->PauseStateChanged.Unsubscribe(this, &RumbleManager::OnPauseStateChanged);
    if (blackboardManager_ && config->rumbleEnabledVar)
        blackboardManager_->RemoveListener(*config->rumbleEnabledVar, {this, &RumbleManager::OnRumbleEnabledChanged});
    // Leaves no motor running once there is no Update to end its rumble.
    StopAllRumbles();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::RumbleManager;
using Common::RumblePattern;
using Common::RumbleSettings;

VELMORA_TYPE(RumblePattern, Asset) {
    type.Field("highFrequency", &RumblePattern::highFrequency);
    type.Field("lowFrequency", &RumblePattern::lowFrequency);
    type.Field("duration", &RumblePattern::duration);
    type.Field("curve", &RumblePattern::curve);
    type.Field("curveHigh", &RumblePattern::curveHigh);
    type.Field("curveLow", &RumblePattern::curveLow);
}

VELMORA_TYPE(RumbleSettings, Asset) {
    type.Field("defaultRumblePattern", &RumbleSettings::defaultRumblePattern);
    type.Field("rumbleEnabledVar", &RumbleSettings::rumbleEnabledVar);
}

VELMORA_TYPE(RumbleManager, MonoBehaviour) {}
} // namespace Velmora
