#include "VelmoraGame/LevelScripting/LevelTriggers.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Platform/SystemServices.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"

namespace Velmora::Game {

Ref<Common::IdTriggerContext> PlayerTriggerContextProxy::Owner() const {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player)
        return {};
    const Ref<PlayerBody> body = player->Body();
    return body ? body->idTrigger : player->GetComponent<Common::IdTriggerContext>();
}

void PlayerHasControlTrigger::Start() {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    if (!player_ || !player_->HasImpl())
        return;
    PlayerController& controller = player_->Impl();
    controller.HasControlChanged.Subscribe(this, &PlayerHasControlTrigger::OnControlChanged);
    OnControlChanged(controller.HasControl());
}

void PlayerHasControlTrigger::OnDestroy() {
    if (player_ && player_->HasImpl())
        player_->Impl().HasControlChanged.UnsubscribeAll(this);
}

void PlayerHasControlTrigger::OnControlChanged(bool hasControl) {
    (hasControl ? HasControlEvent : HasNoControlEvent).Invoke();
    OnChange.Invoke(hasControl);
}

void DialogueActiveTrigger::Start() {
    dialogue_ = Common::DialogueManager::Instance();
    dialogue_->ChatStarted.Subscribe(this, &DialogueActiveTrigger::OnChatStarted);
    dialogue_->ChatFinished.Subscribe(this, &DialogueActiveTrigger::OnChatFinished);
    OnDialogueChanged(dialogue_->IsDialogueRunning());
}

void DialogueActiveTrigger::OnDestroy() {
    if (!dialogue_)
        return;
    dialogue_->ChatStarted.UnsubscribeAll(this);
    dialogue_->ChatFinished.UnsubscribeAll(this);
}

void DialogueActiveTrigger::OnDialogueChanged(bool hasChat) {
    if (hasChat && mustLockPlayer && !dialogue_->PlayerLocked())
        return;
    (hasChat ? DialogueStarted : DialogueFinished).Invoke();
    OnChange.Invoke(hasChat);
}

void DebugTrigger::Start() {
    if (!input)
        return;
    input->Enable();
    input->performed.Subscribe(this, &DebugTrigger::OnPerformed);
}

void DebugTrigger::OnDestroy() {
    if (!input)
        return;
    input->Disable();
    input->performed.UnsubscribeAll(this);
}

void DebugTrigger::OnPerformed(const Velmora::ActionContext& /*context*/) {
    if (IsEnabled() && (Platform::IsDevelopmentBuild() || worksOnReleaseBuild))
        effect.Invoke();
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DebugTrigger;
using Game::DialogueActiveTrigger;
using Game::PlayerHasControlTrigger;
using Game::PlayerTriggerContextProxy;

VELMORA_TYPE(PlayerTriggerContextProxy, MonoBehaviour) {}

VELMORA_TYPE(PlayerHasControlTrigger, MonoBehaviour) {
    type.Field("HasControlEvent", &PlayerHasControlTrigger::HasControlEvent);
    type.Field("HasNoControlEvent", &PlayerHasControlTrigger::HasNoControlEvent);
    type.Field("OnChange", &PlayerHasControlTrigger::OnChange);
}

VELMORA_TYPE(DialogueActiveTrigger, MonoBehaviour) {
    type.Field("DialogueStarted", &DialogueActiveTrigger::DialogueStarted);
    type.Field("DialogueFinished", &DialogueActiveTrigger::DialogueFinished);
    type.Field("OnChange", &DialogueActiveTrigger::OnChange);
    type.Field("mustLockPlayer", &DialogueActiveTrigger::mustLockPlayer);
}

VELMORA_TYPE(DebugTrigger, MonoBehaviour) {
    type.Field("worksOnReleaseBuild", &DebugTrigger::worksOnReleaseBuild);
    type.Field("effect", &DebugTrigger::effect);
    type.Field("input", &DebugTrigger::input);
}
} // namespace Velmora
