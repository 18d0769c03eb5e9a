/*
 * Runs a chat as an inspection. OnInspect keeps the callback that ends the inspection, starts the
 * chat and then listens to the dialogue manager's ChatFinished. OnChatFinished drops that
 * subscription again, so that chats started elsewhere later do not reach this component.
 */
#include "Common/ObjectInspection/ChatInspectable.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Engine/Content/Type.h"

namespace Velmora::Common {

void ChatInspectable::Fire() {
    Inspect({});
}

void ChatInspectable::OnInspect(Callback<> finished) {
    callback_ = std::move(finished);
    DialogueManager& dialogue = *DialogueManager::Instance();
    dialogue.StartChat(node);
    ChatStartedEvent.Invoke();
    dialogue.ChatFinished.Subscribe(this, &ChatInspectable::OnChatFinished);
}

void ChatInspectable::OnChatFinished() {
    DialogueManager::Instance()->ChatFinished.Unsubscribe(this, &ChatInspectable::OnChatFinished);
    const Callback<> callback = std::exchange(callback_, {});
    // Switched off before the callback runs, so whoever hears that the inspection has ended
    // already finds CanBeInspected false.
    if (!repeatable)
        SetEnabled(false);
    callback();
    ChatFinishedEvent.Invoke();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ChatInspectable;
using Common::MonoInspectableBase;

VELMORA_TYPE(ChatInspectable, MonoInspectableBase) {
    type.Field("repeatable", &ChatInspectable::repeatable);
    type.Field("node", &ChatInspectable::node);
    type.Field("ChatStartedEvent", &ChatInspectable::ChatStartedEvent);
    type.Field("ChatFinishedEvent", &ChatInspectable::ChatFinishedEvent);
    type.Method("Fire", &ChatInspectable::Fire);
}
} // namespace Velmora
