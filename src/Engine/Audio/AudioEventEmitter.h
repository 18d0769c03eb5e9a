#pragma once

#include "Engine/Audio/Audio.h"
#include "Engine/Core/Component.h"
#include "Engine/Physics/Contacts.h"

namespace Velmora {

/// The moments of an object's life at which an emitter can play or stop.
enum class EmitterGameEvent {
    None,
    ObjectStart,
    ObjectDestroy,
    TriggerEnter,
    TriggerExit,
    TriggerEnter2D,
    TriggerExit2D,
    CollisionEnter,
    CollisionExit,
    CollisionEnter2D,
    CollisionExit2D,
    ObjectEnable,
    ObjectDisable,
    MouseEnter,
    MouseExit,
    MouseDown,
    MouseUp,
};
VELMORA_ENUM(EmitterGameEvent, None, ObjectStart, ObjectDestroy, TriggerEnter, TriggerExit, TriggerEnter2D,
             TriggerExit2D, CollisionEnter, CollisionExit, CollisionEnter2D, CollisionExit2D, ObjectEnable,
             ObjectDisable, MouseEnter, MouseExit, MouseDown, MouseUp);

/// A value that an emitter gives each instance it starts.
struct EmitterParameter {
    std::string name;
    float value = 0;
};

/// Base of components that react to the moments of their object's life, contacts included.
class AudioGameEventHandler : public MonoBehaviour, public ITriggerReceiver2D, public ICollisionReceiver2D {
public:
    /// Runs for every moment; subclasses pick the ones they were set up for.
    virtual void HandleGameEvent(EmitterGameEvent gameEvent) = 0;

    void OnTriggerEnter2D(Collider2D&) override { HandleGameEvent(EmitterGameEvent::TriggerEnter2D); }
    void OnTriggerExit2D(Collider2D&) override { HandleGameEvent(EmitterGameEvent::TriggerExit2D); }
    void OnCollisionEnter2D(const Collision2D&) override { HandleGameEvent(EmitterGameEvent::CollisionEnter2D); }
    void OnCollisionExit2D(const Collision2D&) override { HandleGameEvent(EmitterGameEvent::CollisionExit2D); }

protected:
    void Start() override { HandleGameEvent(EmitterGameEvent::ObjectStart); }
    void OnEnable() override { HandleGameEvent(EmitterGameEvent::ObjectEnable); }
    void OnDisable() override { HandleGameEvent(EmitterGameEvent::ObjectDisable); }
    void OnDestroy() override;
    void OnApplicationQuit() override { quitting_ = true; }

private:
    bool quitting_ = false;
};

/// Plays one authored event from its object, which the instance follows while it plays and the emitter is active and
/// enabled. The mix moves it: an emitter takes no part in frames.
class AudioEventEmitter : public AudioGameEventHandler {
public:
    std::string eventPath;
    EmitterGameEvent playEvent = EmitterGameEvent::None;
    EmitterGameEvent stopEvent = EmitterGameEvent::None;
    bool allowFadeOut = true;
    /// Plays only the first time it is asked to.
    bool triggerOnce = false;
    std::vector<EmitterParameter> parameters;

    void HandleGameEvent(EmitterGameEvent gameEvent) override;
    void Check(LoadContext& context) const override;
    /// Starts a new instance; the last one is stopped first, allowing fade-out when `allowFadeOut`.
    void Play();
    void Stop();
    bool IsPlaying() const;
    /// The last instance started, which may have stopped.
    Audio::EventInstance Instance() const { return instance_; }
    /// Changes a parameter of the playing instance (at the parameter's seek speed, unless `ignoreSeekSpeed`) and of
    /// the ones it starts later, which begin at the value.
    void SetParameter(std::string_view name, float value, bool ignoreSeekSpeed = false);

private:
    VELMORA_DESCRIBED;

    void OnDestroy() override;

    Audio::EventInstance instance_;
    bool hasTriggered_ = false;
};

/// Sets a global parameter, at a moment of its object's life or when asked.
class GlobalParameterTrigger : public AudioGameEventHandler {
public:
    std::string parameter;
    float value = 0;
    EmitterGameEvent triggerEvent = EmitterGameEvent::None;

    void HandleGameEvent(EmitterGameEvent gameEvent) override;
    void Check(LoadContext& context) const override;
    void TriggerParameters();

private:
    VELMORA_DESCRIBED;
};

/// The ears of the mix. Spatial events are heard from the attenuation object when it has one, else from here.
class AudioListener : public MonoBehaviour {
public:
    Ref<SceneObject> attenuationObject;

private:
    VELMORA_DESCRIBED;

    void LateUpdate() override;
};

} // namespace Velmora
