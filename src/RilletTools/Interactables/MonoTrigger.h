#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Contacts.h"
#include "RilletTools/Interactables/ITriggerProvider.h"

namespace Velmora::RilletTools {

/// Something that happens when it is fired: by code (Fire), at start, or by a source it subscribes to on waking.
///
///     class OpenGate : public MonoTrigger {
///         void OnTriggered() override { gate->Open(); }
///     };
///
/// Content sets the source: "AutoTriggerBy": "Button" (the button on this object or the nearest parent with one),
/// "ColliderTag" with "targetTag" (colliders of that tag entering this object's triggers) or "TriggerProvider" (the
/// ITriggerProvider on this object or the nearest parent with one). A one-shot trigger ("repeatable": false) fires
/// once, though "fireOnStart" runs its action at start without counting.
class MonoTrigger : public MonoBehaviour, public ITriggerReceiver2D {
public:
    enum class Target { Nothing = 0, Button = 1, ColliderTag = 2, TriggerProvider = 3 };

    /// Runs OnTriggered when repeatable or not yet fired.
    void Fire();
    bool IsColliderTag() const { return AutoTriggerBy == Target::ColliderTag; }

    bool repeatable = true;
    bool fireOnStart = false;
    Target AutoTriggerBy = Target::Nothing;
    std::string targetTag;

protected:
    /// The trigger's action.
    virtual void OnTriggered() = 0;
    /// After the source is subscribed.
    virtual void OnAwake() {}
    /// After the action of fireOnStart.
    virtual void OnStart() {}
    /// Before the source is let go.
    virtual void OnDestroyed() {}
    /// Counts as fired, so that a one-shot trigger fires no more.
    void MarkFired() { fired = true; }

private:
    VELMORA_DESCRIBED;

    void Awake() final;
    void Start() final;
    void OnDestroy() final;
    void OnTriggerEnter2D(Collider2D& other) override;

    bool fired = false;
    bool subscribed = false;
    Ref<ITriggerProvider> triggerProvider;
};

VELMORA_ENUM(MonoTrigger::Target, Nothing, Button, ColliderTag, TriggerProvider);

/// A trigger that raises OnTriggeredEvent, which content wires.
class GenericMonoTrigger : public MonoTrigger {
public:
    Event<> OnTriggeredEvent;

protected:
    void OnTriggered() override { OnTriggeredEvent.Invoke(); }
};

} // namespace Velmora::RilletTools
