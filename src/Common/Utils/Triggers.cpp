/*
 * Carries out one effect per Fire, on the spot, using the references and values held in the
 * trigger's fields. Where the effect needs a target, an animator or a source, an empty reference
 * makes firing do nothing. The type blocks register the classes and their fields by name.
 */
#include "Common/Utils/Triggers.h"

#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Content/Type.h"
#include "Engine/UI/Selection.h"

namespace Velmora::Common {

void CallbackTriggerTriggerWrapper::Fire() {
    if (trigger)
        trigger->Fire({});
}

void ObjectActivationTrigger::Fire() {
    if (target)
        target->SetActive(value);
}

void PlayAnimationTrigger::Fire() {
    if (animator)
        animator->Play(id, 0, 0.0f);
}

void RespawnTrigger::Fire() {
    // Has no reference of its own to test, so a scene manager instance must exist when this fires.
    MonoSceneManager::Instance()->Respawn();
}

void SourcedObjectActivationTrigger::Fire() {
    if (!source)
        return;
    // The source is asked on every firing, and an empty answer is ignored just like an empty
    // source.
    if (const Ref<SceneObject> target = source->Target())
        target->SetActive(value);
}

void ToggleByConditionsTrigger::Fire() {
    // Settled before any toggle is switched, so a toggle that affects the condition cannot change
    // what later toggles receive.
    const bool result = conditionCheck && conditionCheck->Perform();
    // The qualified name selects the free function that takes the whole list.
    Common::SetOn(toggles, result);
}

void UISelectionClearTrigger::Fire() {
    UI::ClearSelection();
}

void EngineEventTrigger::Fire() {
    result.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {

using namespace Common;

VELMORA_TYPE(CallbackTriggerTriggerWrapper) {
    type.Field("trigger", &CallbackTriggerTriggerWrapper::trigger);
}

VELMORA_TYPE(ObjectActivationTrigger) {
    type.Field("target", &ObjectActivationTrigger::target);
    type.Field("value", &ObjectActivationTrigger::value);
}

VELMORA_TYPE(PlayAnimationTrigger) {
    type.Field("animator", &PlayAnimationTrigger::animator);
    type.Field("id", &PlayAnimationTrigger::id);
}

// The type has no fields, but still needs registering to be known by name.
VELMORA_TYPE(RespawnTrigger) {}

VELMORA_TYPE(SourcedObjectActivationTrigger) {
    type.Field("source", &SourcedObjectActivationTrigger::source);
    type.Field("value", &SourcedObjectActivationTrigger::value);
}

VELMORA_TYPE(ToggleByConditionsTrigger) {
    type.Field("conditionCheck", &ToggleByConditionsTrigger::conditionCheck);
    type.Field("toggles", &ToggleByConditionsTrigger::toggles);
}

VELMORA_TYPE(UISelectionClearTrigger) {}

VELMORA_TYPE(EngineEventTrigger) {
    type.Field("result", &EngineEventTrigger::result);
}

} // namespace Velmora
