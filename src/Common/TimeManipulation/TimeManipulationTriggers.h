#pragma once

#include "Engine/Core/Component.h"
#include "RilletTools/Interactables/MonoTrigger.h"

namespace Velmora::Common {

class FloatVariable;
class TimeManipulationController;

/// A timed slow motion after a delay of game time, fired by content (`Fire`). Once it runs, firing again does
/// nothing until it ends; fired again within `lowerResetTime` of its last use it lasts `lowerMultiplier` as long.
class TimeManipulationTrigger : public MonoBehaviour {
public:
    float delay = 0;
    float multiplier = 0.3f;
    float realTimeDuration = 0.2f;
    float faloffStart = 1;
    /// Game time of the last use; optional.
    FloatVariable* lastUseVar = nullptr;
    float lowerResetTime = 1;
    float lowerMultiplier = 0.5f;

    void Fire();
    float GetDuration() const;
    bool IsRunning() const { return isRunning; }

private:
    VELMORA_DESCRIBED;

    void Begin();

    bool isRunning = false;
};

/// The same slow motion, fired through the trigger base, without the last-use rule.
class TimeManipulationMonoTrigger : public RilletTools::MonoTrigger {
public:
    float delay = 0;
    float multiplier = 0.3f;
    float realTimeDuration = 0.2f;
    float faloffStart = 1;

    bool IsRunning() const { return isRunning; }

protected:
    void OnTriggered() override;

private:
    VELMORA_DESCRIBED;

    void Begin();

    bool isRunning = false;
};

/// Holds a time-scale factor while it is enabled, from its first frame on.
class TimeScaleChangeWhileEnabled : public MonoBehaviour {
public:
    float multiplier = 1;

private:
    VELMORA_DESCRIBED;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Begin();

    std::optional<int> id;
    bool started = false;
    /// The controller that holds the modifier; a later session's never saw it.
    Ref<TimeManipulationController> controller;
};

} // namespace Velmora::Common
