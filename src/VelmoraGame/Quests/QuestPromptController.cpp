/*
 * Shows one of two prompt objects, or neither, for a quest state, and hides its whole object
 * during an inspection. Set switches the prompts, while the inspect events switch the object that
 * holds this component, so a state set during an inspection stands when the object comes back.
 */
#include "VelmoraGame/Quests/QuestPromptController.h"

#include "Common/ObjectInspection/MonoInspectableBase.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/SceneObject.h"

namespace Velmora::Game {
namespace {
void SetActive(const Ref<SceneObject>& target, bool active) {
    if (target)
        target->SetActive(active);
}
} // namespace

void QuestPromptController::Set(QuestPromptStates state) {
    // Start applies this value again, so a state set before Start is not lost.
    currentState = state;
    switch (state) {
    case QuestPromptStates::InProgress:
        SetActive(todoPrompt, false);
        SetActive(donePrompt, true);
        return;
    case QuestPromptStates::Available:
        SetActive(todoPrompt, true);
        SetActive(donePrompt, false);
        return;
    case QuestPromptStates::None:
        SetActive(todoPrompt, false);
        SetActive(donePrompt, false);
        return;
    }
}

void QuestPromptController::Start() {
    inspectable_ = GetComponentInParent<Common::MonoInspectableBase>();
    if (inspectable_) {
        // The subscriptions last until OnDestroy and not just until the object is switched off,
        // because OnInspectEnded has to arrive while it is inactive.
        inspectable_->InspectStarted.Subscribe(this, &QuestPromptController::OnInspectStarted);
        inspectable_->InspectFinished.Subscribe(this, &QuestPromptController::OnInspectEnded);
    }
    Set(currentState);
}

void QuestPromptController::OnDestroy() {
    if (inspectable_) {
        // Otherwise the inspectable would go on calling a component that is gone.
        inspectable_->InspectStarted.Unsubscribe(this, &QuestPromptController::OnInspectStarted);
        inspectable_->InspectFinished.Unsubscribe(this, &QuestPromptController::OnInspectEnded);
    }
}

void QuestPromptController::OnInspectStarted() {
    GetObject().SetActive(false);
}

void QuestPromptController::OnInspectEnded() {
    GetObject().SetActive(true);
}

} // namespace Velmora::Game

namespace Velmora {

using Game::QuestPromptController;

VELMORA_TYPE(QuestPromptController, MonoBehaviour) {
    type.Field("todoPrompt", &QuestPromptController::todoPrompt);
    type.Field("donePrompt", &QuestPromptController::donePrompt);
    type.Field("currentState", &QuestPromptController::currentState);
    type.Method("Set", &QuestPromptController::Set);
}

} // namespace Velmora
