#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Contacts.h"

namespace Velmora::Common {

/// A hole in the area of the ObjectCheck above it: targets inside it are ignored by that check.
class ReverseCheckArea : public MonoBehaviour, public ITriggerReceiver2D {
public:
    /// Each collider that begins or ends touching this object's triggers.
    Event<Collider2D&> entered;
    Event<Collider2D&> left;

private:
    void OnTriggerEnter2D(Collider2D& other) override { entered.Invoke(other); }
    void OnTriggerExit2D(Collider2D& other) override { left.Invoke(other); }
};

} // namespace Velmora::Common
