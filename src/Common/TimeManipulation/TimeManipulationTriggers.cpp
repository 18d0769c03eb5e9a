/*
 * Components that put a factor on the time controller. The two timed triggers wait out a delay,
 * add a modifier and use its callback to become ready again; the third holds an untimed modifier
 * between enable and disable.
 */
#include "Common/TimeManipulation/TimeManipulationTriggers.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/TimeManipulation/TimeManipulationController.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Time.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

void TimeManipulationTrigger::Fire() {
    if (!IsActiveAndEnabled() || isRunning)
        return;
    // Set before the delay, so firing again during the wait is ignored too. The modifier's
    // callback clears it.
    isRunning = true;
    RilletTools::Wait::ForSecondsThenDo(delay, {this, &TimeManipulationTrigger::Begin});
}

float TimeManipulationTrigger::GetDuration() const {
    // With the default settings, a last use at 10 and a start at 10.6 are 0.6 apart, less than 1,
    // so the slow motion lasts 0.2 * 0.5 = 0.1 seconds.
    if (lastUseVar && Time::Now() - lastUseVar->Value() < lowerResetTime)
        return realTimeDuration * lowerMultiplier;
    return realTimeDuration;
}

void TimeManipulationTrigger::Begin() {
    TimeManipulationController::Instance()->AddModifier(multiplier, GetDuration(), faloffStart,
                                                        {this, [this] { isRunning = false; }});
    // Must follow GetDuration, which reads the old time. Written first, it would make the gap 0
    // and shorten every use with a positive lowerResetTime.
    if (lastUseVar)
        lastUseVar->SetValue(Time::Now());
}

void TimeManipulationMonoTrigger::OnTriggered() {
    if (!IsActiveAndEnabled() || isRunning)
        return;
    isRunning = true;
    RilletTools::Wait::ForSecondsThenDo(delay, {this, &TimeManipulationMonoTrigger::Begin});
}

void TimeManipulationMonoTrigger::Begin() {
    // The default faloffStart of 1 leaves no time to fade: full strength until the end, then
    // straight back.
    TimeManipulationController::Instance()->AddModifier(multiplier, realTimeDuration, faloffStart,
                                                        {this, [this] { isRunning = false; }});
}

void TimeScaleChangeWhileEnabled::Start() {
    started = true;
    Begin();
}

void TimeScaleChangeWhileEnabled::OnEnable() {
    // An enable that comes before Start adds nothing. Otherwise both would add a modifier, and the
    // first one's id would be overwritten and never removed.
    if (started)
        Begin();
}

void TimeScaleChangeWhileEnabled::OnDisable() {
    // Emptied as it is read, so each modifier is removed once and a disable before Start does
    // nothing.
    const std::optional<int> added = std::exchange(id, std::nullopt);
    if (added && controller)
        controller->RemoveModifier(*added);
}

void TimeScaleChangeWhileEnabled::Begin() {
    // Each controller numbers its modifiers from 0, so an id is good only with the controller that
    // gave it; the two are renewed together.
    controller = TimeManipulationController::Instance();
    id = controller->AddModifier(multiplier);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::TimeManipulationMonoTrigger;
using Common::TimeManipulationTrigger;
using Common::TimeScaleChangeWhileEnabled;
using RilletTools::MonoTrigger;

VELMORA_TYPE(TimeManipulationTrigger, MonoBehaviour) {
    type.Field("delay", &TimeManipulationTrigger::delay);
    type.Field("multiplier", &TimeManipulationTrigger::multiplier);
    type.Field("realTimeDuration", &TimeManipulationTrigger::realTimeDuration);
    type.Field("faloffStart", &TimeManipulationTrigger::faloffStart);
    type.Field("lastUseVar", &TimeManipulationTrigger::lastUseVar);
    type.Field("lowerResetTime", &TimeManipulationTrigger::lowerResetTime);
    type.Field("lowerMultiplier", &TimeManipulationTrigger::lowerMultiplier);
    type.Method("Fire", &TimeManipulationTrigger::Fire);
}

VELMORA_TYPE(TimeManipulationMonoTrigger, MonoTrigger) {
    type.Field("delay", &TimeManipulationMonoTrigger::delay);
    type.Field("multiplier", &TimeManipulationMonoTrigger::multiplier);
    type.Field("realTimeDuration", &TimeManipulationMonoTrigger::realTimeDuration);
    type.Field("faloffStart", &TimeManipulationMonoTrigger::faloffStart);
}

VELMORA_TYPE(TimeScaleChangeWhileEnabled, MonoBehaviour) {
    type.Field("multiplier", &TimeScaleChangeWhileEnabled::multiplier);
}
} // namespace Velmora
