#pragma once

#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Contacts.h"
#include "RilletTools/Interactables/IProxyFor.h"

namespace Velmora::RilletTools {

/// Fires when a target of type T (or its proxy) enters this object's triggers: once, until Reset, unless
/// `allowMultipleTriggers`. Leaves are not reported. Describe the field with `ObjectTrigger<T>::DescribeFields`.
template <class T>
class ObjectTrigger : public MonoBehaviour, public ITriggerReceiver2D {
public:
    bool allowMultipleTriggers = false;

    bool HasTriggered() const { return triggered_; }
    void Reset() { triggered_ = false; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("allowMultipleTriggers", &ObjectTrigger::allowMultipleTriggers);
        type.Method("Reset", &ObjectTrigger::Reset);
    }

protected:
    virtual void OnTriggered(const Ref<T>& target) = 0;

private:
    void OnTriggerEnter2D(Collider2D& other) final {
        if (!allowMultipleTriggers && triggered_)
            return;
        const Ref<T> target = FindTargetOrOwner<T>(other.GetObject());
        if (!target)
            return;
        triggered_ = true;
        OnTriggered(target);
    }

    bool triggered_ = false;
};

} // namespace Velmora::RilletTools
