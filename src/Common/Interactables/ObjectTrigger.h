#pragma once

#include "Common/Interactables/InteractionUtils.h"
#include "Engine/Physics/Collider2D.h"
#include "Engine/Physics/Contacts.h"

namespace Velmora::Common {

/// Fires when a target of type T (or its proxy) enters this object's triggers: once, until Reset, unless
/// `allowMultipleTriggers`; every leave is reported, fired or not.
///
///     class Checkpoint : public ObjectTrigger<PlayerCharacter> {
///         void OnTriggered(const Ref<PlayerCharacter>& player) override { Save(); }
///     };
///
/// Describe the field with `ObjectTrigger<T>::DescribeFields(type)`.
template <class T>
class ObjectTrigger : public MonoBehaviour, public ITriggerReceiver2D {
public:
    bool allowMultipleTriggers = false;

    bool HasTriggered() const { return triggered_; }
    /// Lets it fire again.
    void Reset() { triggered_ = false; }

    template <class Builder>
    static void DescribeFields(Builder& type) {
        type.Field("allowMultipleTriggers", &ObjectTrigger::allowMultipleTriggers);
        type.Method("Reset", &ObjectTrigger::Reset);
    }

protected:
    virtual void OnExit(const Ref<T>& /*target*/) {}
    virtual void OnTriggered(const Ref<T>& target) = 0;

private:
    void OnTriggerEnter2D(Collider2D& other) final {
        if (!allowMultipleTriggers && triggered_)
            return;
        const Ref<T> target = InteractionUtils::GetComponentOrOwner<T>(other);
        if (!target)
            return;
        triggered_ = true;
        OnTriggered(target);
    }

    void OnTriggerExit2D(Collider2D& other) final {
        if (const Ref<T> target = InteractionUtils::GetComponentOrOwner<T>(other))
            OnExit(target);
    }

    bool triggered_ = false;
};

} // namespace Velmora::Common
