#pragma once

#include "Common/IdTriggers/IdTriggerContext.h"

namespace Velmora::Common {

/// A component that reacts to one id of the nearest context: the wired `contextOverride`, else the owner of a proxy
/// for a context on its object or the nearest parent with one, else the nearest IdTriggerContext upward. It registers
/// once when it wakes and never unregisters; firings skip it while it is disabled or inactive.
///
///     class FlashOnHit : public IdTriggerBase {
///         void OnFired() override { sprite->Flash(); }
///     };
class IdTriggerBase : public MonoBehaviour {
public:
    std::string id;
    Ref<IdTriggerContext> contextOverride;

    /// Runs OnFired when this component is active and enabled.
    void Fire();
    /// The context it registered with; none when it found none.
    Ref<IdTriggerContext> Context() const { return owner_; }

protected:
    /// After registering.
    virtual void OnAwake() {}
    virtual void OnFired() = 0;

private:
    VELMORA_DESCRIBED;
    void Awake() final;
    Ref<IdTriggerContext> FindContext() const;

    Ref<IdTriggerContext> owner_;
};

/// Raises EventTrigger, which content wires.
class EventIdTrigger : public IdTriggerBase {
public:
    Event<> EventTrigger;

protected:
    void OnFired() override { EventTrigger.Invoke(); }
};

} // namespace Velmora::Common
