/*
 * Two triggers that make characters speak: one starts a full chat and remembers that it was
 * finished, the other shows a passing bubble. The chat trigger loads its saved state on first
 * need, subscribes to the manager's ChatFinished, starts the node, and on the finish signal
 * unsubscribes and writes the completed state to the Game board. Its `runningChat_` flag spans the
 * time from subscribing to unsubscribing.
 */
#include "Common/DialogueTriggers/DialogueStarterTrigger.h"

#include "Common/Blackboards/BlackboardManager.h"
#include "Common/Dialogue/DialogueInterfaces.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/Ids/AssetWithGUID.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"

namespace Velmora::Common {

void DialogueStarterTrigger::OnAwake() {
    guidObj_ = GetComponent<GuidObject>();
}

// Called when the state is first read, so a missing GuidObject throws at start or at the first
// firing, not on waking.
const std::string& DialogueStarterTrigger::PersistentId() const {
    if (!guidObj_)
        throw MissingObjectError("{} needs a GuidObject beside it for its saved state", GetObject().Path());
    return guidObj_->Id();
}

// Later calls return at once, so whichever of OnStart and OnTriggered comes first does the
// loading. A trigger with no saved entry begins as not completed.
void DialogueStarterTrigger::ReadState() {
    if (!state_)
        state_ = BlackboardManager::Instance()->GetValueOrCreateDefault(PersistentId(), BlackboardScope::Game,
                                                                        std::make_shared<State>());
}

void DialogueStarterTrigger::OnStart() {
    ReadState();
    if (!state_->cutsceneCompleted)
        return;
    // Raised before anything is switched off, so listeners run while this object and those in
    // `toDisable` are still as they were.
    DialogueAlreadySeen.Invoke();
    MarkFired();
    if (!disableIfAlreadySeen)
        return;
    GetObject().SetActive(false);
    for (const Ref<SceneObject>& object : toDisable)
        if (object)
            object->SetActive(false);
}

void DialogueStarterTrigger::OnTriggered() {
    // Firing on start comes before OnStart; a seen one-shot cutscene is not played again.
    ReadState();
    if (state_->cutsceneCompleted && !repeatable)
        return;
    dialogueManager_ = DialogueManager::Instance();
    // Returning here also prevents a second subscription while this trigger's own chat runs.
    if (runningChat_ || dialogueManager_->IsDialogueRunning())
        return;
    // Subscribed before StartChat, so a chat that finishes inside that call is still noticed.
    dialogueManager_->ChatFinished.Subscribe(this, &DialogueStarterTrigger::OnChatFinished);
    runningChat_ = true;
    DialogueStarted.Invoke();
    dialogueManager_->StartChat(node);
}

// Listeners of DialogueFinished run while `runningChat_` is still true, so firing this trigger
// again from one of them does nothing.
void DialogueStarterTrigger::OnChatFinished() {
    DialogueFinished.Invoke();
    Unregister();
    // The board receives a new State object, so the copy held here is set as well for this
    // trigger's own later checks.
    state_->cutsceneCompleted = true;
    BlackboardManager::Instance()->SetValue(PersistentId(), BlackboardValue(State{true}), BlackboardScope::Game);
}

// Also runs on destruction, so the manager does not keep a handler to a dead trigger. Without a
// manager this trigger never got as far as subscribing.
void DialogueStarterTrigger::Unregister() {
    if (dialogueManager_)
        dialogueManager_->ChatFinished.Unsubscribe(this, &DialogueStarterTrigger::OnChatFinished);
    runningChat_ = false;
}

void FlavourLineTrigger::OnTriggered() {
    // The place falls back in steps: the override if set, else this object; then that object's
    // mouth if it has an ISpeaker, else the object itself.
    SceneObject& speaker = overrideSpeaker ? *overrideSpeaker : GetObject();
    Ref<SceneObject> at = speaker;
    if (const Ref<ISpeaker> mouth = speaker.GetComponent<ISpeaker>())
        at = mouth->Mouth();
    DialogueManager::Instance()->ShowFlavour(at, text, duration, showInstantly);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::DialogueStarterTrigger;
using Common::FlavourLineTrigger;
using RilletTools::MonoTrigger;

VELMORA_TYPE(DialogueStarterTrigger::State) {
    type.Field("cutsceneCompleted", &DialogueStarterTrigger::State::cutsceneCompleted);
}

VELMORA_TYPE(DialogueStarterTrigger, MonoTrigger) {
    type.Field("DialogueStarted", &DialogueStarterTrigger::DialogueStarted);
    type.Field("DialogueFinished", &DialogueStarterTrigger::DialogueFinished);
    type.Field("DialogueAlreadySeen", &DialogueStarterTrigger::DialogueAlreadySeen);
    type.Field("node", &DialogueStarterTrigger::node);
    type.Field("disableIfAlreadySeen", &DialogueStarterTrigger::disableIfAlreadySeen);
    type.Field("toDisable", &DialogueStarterTrigger::toDisable);
}

VELMORA_TYPE(FlavourLineTrigger, MonoTrigger) {
    type.Field("text", &FlavourLineTrigger::text);
    type.Field("duration", &FlavourLineTrigger::duration);
    type.Field("showInstantly", &FlavourLineTrigger::showInstantly);
    type.Field("overrideSpeaker", &FlavourLineTrigger::overrideSpeaker);
}
} // namespace Velmora
