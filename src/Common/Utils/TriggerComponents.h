#pragma once

#include "RilletTools/Common/Timer.h"
#include "RilletTools/Interactables/MonoToggle.h"
#include "RilletTools/Interactables/MonoTrigger.h"

#include <string>
#include <vector>

// Small scene components that raise wired events or switch things when enabled, every frame, after a delay, on a
// trigger, or for a while after a ping.
namespace Velmora {
class Animator;
class SpriteRenderer;
} // namespace Velmora

namespace Velmora::Common {

/// Sets a bool parameter of an animator when fired.
class AnimatorSetBoolTrigger : public RilletTools::MonoTrigger {
public:
    Ref<Animator> target;
    std::string id;
    bool value = false;

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

/// Colours a sprite renderer when fired.
class ColorTrigger : public RilletTools::MonoTrigger {
public:
    Ref<SpriteRenderer> target;
    Color color = Color::White();

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

/// Logs a line naming its object when fired; "{0}" in `msg` stands for the object's name.
class FireLogTrigger : public RilletTools::MonoTrigger {
public:
    std::string msg = "Event Triggered {0}";

private:
    VELMORA_DESCRIBED;
    void OnTriggered() override;
};

/// Raises its event after a delay of game time, or a frame later. Every Fire schedules its own raise, which neither
/// a later Fire nor disabling the component cancels; it is lost with the scene.
class DelayedTrigger : public MonoBehaviour {
public:
    enum class DelayMode { Seconds = 0, OneFrame = 1 };

    bool fireAtStart = false;
    DelayMode delayMode = DelayMode::Seconds;
    float delaySeconds = 0;
    Event<> TriggerEvent;

    /// A delay of exactly 0 seconds raises the event before this returns.
    void Fire();

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void Raise() { TriggerEvent.Invoke(); }
};

VELMORA_ENUM(DelayedTrigger::DelayMode, Seconds, OneFrame);

/// Raises `update` every frame and `lateUpdate` after all of a frame's updates.
class OnUpdateTrigger : public MonoBehaviour {
public:
    Event<> update;
    Event<> lateUpdate;

private:
    VELMORA_DESCRIBED;
    void Update() override { update.Invoke(); }
    void LateUpdate() override { lateUpdate.Invoke(); }
};

/// Raises `result` whenever it is enabled and `onDisable` whenever that ends.
class OnEnableTrigger : public MonoBehaviour {
public:
    bool triggerConsoleLog = false;
    Event<> result;
    Event<> onDisable;

private:
    VELMORA_DESCRIBED;
    void OnEnable() override;
    void OnDisable() override;
};

/// Spawns a copy of a template at its own pose, optionally mirrored like itself and following a target.
class SpawnTrigger : public MonoBehaviour {
public:
    const SceneObject* templateObject = nullptr;
    /// Multiplies the copy's scale by the signs of this spawner's world scale, so a mirrored spawner spawns a mirrored
    /// copy.
    bool inerhitFlip = false;
    Ref<SceneObject> parent;
    /// When set, the copy keeps `offset` away from it.
    Ref<SceneObject> followTarget;
    Vec3 offset{};

    Ref<SceneObject> Fire();

private:
    VELMORA_DESCRIBED;
};

/// Keeps its toggles on for `duration` seconds of game time after each ping (a ping during a countdown extends it),
/// or for as long as it is kept active. They go off one frame after the last countdown runs out.
class TimedToggler : public MonoBehaviour {
public:
    float duration = 1;
    std::vector<Ref<RilletTools::MonoToggle>> targets;

    void Ping();
    void SetKeepActive(bool value);

private:
    VELMORA_DESCRIBED;
    void Start() override;
    Routine Countdown(float seconds);
    void RefreshTargets();
    void SetTargets(bool on);

    bool _keepActive = false;
    RilletTools::Timer _pingTimer = RilletTools::Timer::CreateStopped();
};

} // namespace Velmora::Common
