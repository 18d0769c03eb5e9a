/*
 * Keeps a scene object listed with the DialogueManager under its id, and lets scripts toggle it or
 * fire its event. Awake and Start both try to register, and the registered flag keeps the second
 * from repeating the first; SetId reads the same flag to move an entry to a new id. With an empty
 * id, registering does nothing.
 */
#include "Common/Dialogue/DialogueObject.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Common {

void DialogueObject::SetId(std::string value) {
    // The old entry has to go first, because Deregister looks it up by the id that is about to be
    // overwritten.
    if (registered)
        Deregister();
    id = std::move(value);
    Register();
}

void DialogueObject::Register() {
    if (id.empty())
        return;
    registered = true;
    DialogueManager::Instance()->RegisterDialogueObject(*this, id);
}

void DialogueObject::Deregister() {
    if (id.empty())
        return;
    registered = false;
    DialogueManager::Instance()->RemoveDialogueObject(id);
}

void DialogueObject::Awake() {
    // A disabled object is passed over here and registers in Start instead.
    if (IsEnabled() && !registered)
        Register();
    OnAwake();
}

void DialogueObject::Start() {
    if (!registered)
        Register();
    if (startDeactivated)
        GetObject().SetActive(false);
}

void DialogueObject::SetToggle(bool value) {
    switch (toggleMode) {
    case ToggleMode::Self:
        GetObject().SetActive(value);
        return;
    case ToggleMode::Children:
        for (const Ref<SceneObject>& child : GetObject().Children())
            child->SetActive(value);
        return;
    case ToggleMode::Targets:
        for (const Ref<SceneObject>& target : targets)
            if (target)
                target->SetActive(value);
        return;
    }
    // Reached only by a value outside the enum, since each named mode returns above.
    throw OutOfRangeError("toggleMode {} is out of range", static_cast<int>(toggleMode));
}

void DialogueObject::Fire() {
    EventTrigger.Invoke();
}

void DialogueObject::Fire(Callback<> callback) {
    EventTrigger.Invoke();
    RunWithCallback(std::move(callback));
}

void DialogueObject::RunWithCallback(Callback<> callback) {
    callback();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueObject;
using Common::DialogueWaypoint;

VELMORA_TYPE(DialogueObject, MonoBehaviour) {
    type.Field("EventTrigger", &DialogueObject::EventTrigger);
    type.Field("id", &DialogueObject::id);
    type.Field("toggleMode", &DialogueObject::toggleMode);
    type.Field("targets", &DialogueObject::targets);
    type.Field("startDeactivated", &DialogueObject::startDeactivated);
    type.Method("SetToggle", &DialogueObject::SetToggle);
    // The cast picks the overload without a callback; the bare name would be ambiguous.
    type.Method("Fire", static_cast<void (DialogueObject::*)()>(&DialogueObject::Fire));
}

VELMORA_TYPE(DialogueWaypoint, DialogueObject) {}
} // namespace Velmora
