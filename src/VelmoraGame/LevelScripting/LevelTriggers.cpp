/*
 * Turns game state into scene reactions: who has control, whether a dialogue runs, whether a
 * player action is unlocked, whether a debug input was pressed. The state followers subscribe in
 * Start and then report the current state once themselves, because a subscription alone would tell
 * only of later changes. OnDestroy takes the subscriptions back, since the sources can outlive the
 * component. The context proxy stands apart, looking up the player's trigger context anew at each
 * call.
 */
#include "VelmoraGame/LevelScripting/LevelTriggers.h"

#include "Common/Dialogue/DialogueManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Content/Type.h"
#include "Engine/Input/InputAction.h"
#include "Engine/Platform/SystemServices.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"

namespace Velmora::Game {

Ref<Common::IdTriggerContext> PlayerTriggerContextProxy::Owner() const {
    const Ref<PlayerCharacter> player = Common::GetSceneComponent<PlayerCharacter>();
    if (!player)
        return {};
    const Ref<PlayerBody> body = player->Body();
    // The body's context is preferred, and the component on the player object serves only when
    // there is no body. A body whose `idTrigger` is empty gives an empty result, not the fallback.
    return body ? body->idTrigger : player->GetComponent<Common::IdTriggerContext>();
}

void PlayerHasControlTrigger::Start() {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    // Without a player that has its controller by now, the trigger stays silent for good, as Start
    // does not try again.
    if (!player_ || !player_->HasImpl())
        return;
    PlayerController& controller = player_->Impl();
    controller.HasControlChanged.Subscribe(this, &PlayerHasControlTrigger::OnControlChanged);
    OnControlChanged(controller.HasControl());
}

void PlayerHasControlTrigger::OnDestroy() {
    // The controller may be gone before this component, so it is checked again before it is
    // reached.
    if (player_ && player_->HasImpl())
        player_->Impl().HasControlChanged.UnsubscribeAll(this);
}

void PlayerHasControlTrigger::OnControlChanged(bool hasControl) {
    (hasControl ? HasControlEvent : HasNoControlEvent).Invoke();
    // Comes after the event for the one state, so listeners of HasControlEvent or
    // HasNoControlEvent react before those of OnChange.
    OnChange.Invoke(hasControl);
}

void DialogueActiveTrigger::Start() {
    dialogue_ = Common::DialogueManager::Instance();
    dialogue_->ChatStarted.Subscribe(this, &DialogueActiveTrigger::OnChatStarted);
    dialogue_->ChatFinished.Subscribe(this, &DialogueActiveTrigger::OnChatFinished);
    // With no dialogue running, this raises DialogueFinished and OnChange(false) at scene start,
    // before any chat has taken place.
    OnDialogueChanged(dialogue_->IsDialogueRunning());
}

void DialogueActiveTrigger::OnDestroy() {
    if (!dialogue_)
        return;
    dialogue_->ChatStarted.UnsubscribeAll(this);
    dialogue_->ChatFinished.UnsubscribeAll(this);
}

void DialogueActiveTrigger::OnDialogueChanged(bool hasChat) {
    // The lock filter applies to starts alone and is read at that moment: a chat that has not
    // locked the player by then raises no start, and a later lock does not make up for it. Ends
    // are reported whatever the lock.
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
    // Checked at each press because the subscription lasts until OnDestroy, also while the
    // component is disabled. Development builds ignore `worksOnReleaseBuild`; other builds need it
    // set.
    if (IsEnabled() && (Platform::IsDevelopmentBuild() || worksOnReleaseBuild))
        effect.Invoke();
}

void PlayerActionUnlockCheck::Start() {
    playerUpgrades_ = PlayerUpgrades::Instance();
    // Without upgrades nothing is switched, so both lists keep the active states the scene gave
    // them.
    if (!playerUpgrades_)
        return;
    playerUpgrades_->ActionsUnlockStatus().ActionsChanged.Subscribe(this, &PlayerActionUnlockCheck::Refresh);
    Refresh();
}

void PlayerActionUnlockCheck::OnDestroy() {
    // The session, and with it the upgrades, may have ended before the scene.
    if (playerUpgrades_ && PlayerUpgrades::Instance() == playerUpgrades_)
        playerUpgrades_->ActionsUnlockStatus().ActionsChanged.UnsubscribeAll(this);
}

void PlayerActionUnlockCheck::Refresh() {
    if (!playerUpgrades_)
        return;
    // An empty `requiredAction` counts as locked: `objectToggles` go off and
    // `objectTogglesInverted` come on.
    SetValue(requiredAction && playerUpgrades_->ActionsUnlockStatus().IsUnlocked(*requiredAction));
}

void PlayerActionUnlockCheck::SetValue(bool value) {
    for (const Ref<SceneObject>& object : objectToggles)
        if (object)
            object->SetActive(value);
    // Runs second, so an object in both lists ends up with the inverted state: unlocked, it is
    // first turned on and then off.
    for (const Ref<SceneObject>& object : objectTogglesInverted)
        if (object)
            object->SetActive(!value);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DebugTrigger;
using Game::DialogueActiveTrigger;
using Game::PlayerActionUnlockCheck;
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

VELMORA_TYPE(PlayerActionUnlockCheck, MonoBehaviour) {
    type.Field("requiredAction", &PlayerActionUnlockCheck::requiredAction);
    type.Field("objectToggles", &PlayerActionUnlockCheck::objectToggles);
    type.Field("objectTogglesInverted", &PlayerActionUnlockCheck::objectTogglesInverted);
    // Described as a method so that it can be called by name, besides running on ActionsChanged.
    type.Method("Refresh", &PlayerActionUnlockCheck::Refresh);
}

VELMORA_TYPE(DebugTrigger, MonoBehaviour) {
    type.Field("worksOnReleaseBuild", &DebugTrigger::worksOnReleaseBuild);
    type.Field("effect", &DebugTrigger::effect);
    type.Field("input", &DebugTrigger::input);
}
} // namespace Velmora
