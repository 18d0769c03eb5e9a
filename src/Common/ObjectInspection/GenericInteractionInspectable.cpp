/*
 * Fires the configured trigger when inspected and decides, once the trigger calls back, whether
 * the interaction is complete. The trigger and this component communicate through the blackboard
 * on this object: the context writes the "completed" mark there and IsMarkedCompleted reads it.
 */
#include "Common/ObjectInspection/GenericInteractionInspectable.h"

#include "Common/Blackboards/BlackboardComponent.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

void GenericInteractionInspectable::OnInspect(Callback<> finished) {
    if (!trigger)
        throw MissingObjectError("{}: the interaction has no trigger", GetObject().Path());
    const Ref<ObjectInspector> inspector = Inspector();
    // Shared with the callback below because a trigger gets only a reference and may call back
    // long after this method has returned.
    auto context = std::make_shared<CallbackContext>(Ref<SceneObject>(GetObject()),
                                                     inspector ? Ref<SceneObject>(inspector->Owner()) : nullptr);
    // The inspection ends first, so InspectFinished comes before Completed, and the object is not
    // deactivated in the middle of its own inspection.
    trigger->Fire(*context, {this, [this, context, finished = std::move(finished)] {
                                 finished();
                                 if (alwaysCompleteOnInspect || IsMarkedCompleted())
                                     OnComplete();
                             }});
}

bool GenericInteractionInspectable::IsMarkedCompleted() const {
    const Ref<BlackboardComponent> board = GetComponent<BlackboardComponent>();
    if (!board)
        return false;
    const BlackboardValue* value = board->blackboard.Find(CallbackContext::CompletedKey);
    // A missing key or a value of another kind counts as not completed; the kind is checked before
    // the value is read as a bool.
    return value && value->GetKind() == BlackboardValue::Kind::Bool && value->As<bool>();
}

void GenericInteractionInspectable::OnComplete() {
    // The flag is set before the event is raised, so a handler that leads back here cannot
    // complete the interaction twice.
    if (std::exchange(hasCompleted_, true))
        return;
    Completed.Invoke();
    if (disableOnCompleted)
        BaseSceneObject().SetActive(false);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::GenericInteractionInspectable;
using Common::MonoInspectableBase;

VELMORA_TYPE(GenericInteractionInspectable, MonoInspectableBase) {
    type.Field("Completed", &GenericInteractionInspectable::Completed);
    type.Field("alwaysCompleteOnInspect", &GenericInteractionInspectable::alwaysCompleteOnInspect);
    type.Field("disableOnCompleted", &GenericInteractionInspectable::disableOnCompleted);
    type.Field("trigger", &GenericInteractionInspectable::trigger);
}
} // namespace Velmora
