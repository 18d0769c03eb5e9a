/*
 * Implements quest step behaviours that give items, open popups or wait for something the player
 * does. Each instance sets itself up in OnStepBegin, reads its settings through Node(), and undoes
 * its subscriptions and popups in OnStepComplete. Those that wait call ReportFinishCondition from
 * an event handler. The type descriptions at the end register the fields of each behaviour node by
 * name.
 */
#include "VelmoraGame/Quests/GameQuestBehaviours.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ItemSystem/Inventory.h"
#include "Common/ItemSystem/InventoryItemBase.h"
#include "Common/Quests/QuestWaitRunner.h"
#include "Common/SceneStructure/MonoSceneManager.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/Input/VelmoraInputManager.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/UI/GenericInstructionPopup.h"
#include "VelmoraGame/UI/InstructionPopup.h"
#include "VelmoraGame/UI/VelmoraScenePauser.h"
#include "VelmoraGame/VelmoraUtils.h"

#include <fmt/args.h>

namespace Velmora::Game {

// Items ----------------------------------------------------------------------------------------------------------

void GiveUniqueItemsInstance::OnStepComplete() {
    for (const Common::InventoryItemBase* item : Node().items)
        if (item && VelmoraUtils::GetCount(*item) <= 0)
            VelmoraUtils::Pickup(*item, 1);
}

// Needs an item on the node, since it is dereferenced here and again on completion.
void OnItemCollectedAdvanceInstance::OnStepBegin() {
    const Common::InventoryItemBase& item = *Node().item;
    pickedUp_ = VelmoraUtils::GetInventory(item).ItemPickedUp.Subscribe(this, &OnItemCollectedAdvanceInstance::OnPickedUp);
    // Waiting a frame keeps the step from finishing while it is still beginning.
    if (Node().fireIfAlreadyHas && VelmoraUtils::GetCount(item) >= Node().requiredCount)
        RilletTools::Wait::OneFrameThenDo({this, &OnItemCollectedAdvanceInstance::ReportFinishCondition},
                                          Common::QuestWaitRunner::Instance());
}

void OnItemCollectedAdvanceInstance::OnStepComplete() {
    VelmoraUtils::GetInventory(*Node().item).ItemPickedUp.Unsubscribe(std::exchange(pickedUp_, {}));
}

void OnItemCollectedAdvanceInstance::OnPickedUp(const Common::InventoryEventArgs& args) {
    // The inventory reports pickups of other items too, hence the comparison. With a requiredCount
    // of 3, pickups that end at 1 or 2 are ignored, while one that jumps from 2 to 5 still
    // reports.
    if (args.item == Node().item && args.finalBalance >= Node().requiredCount)
        ReportFinishCondition();
}

// Pause menu -----------------------------------------------------------------------------------------------------

void OpenPausePopupBehaviour::ForceOpenPauseMenu() {
    if (const Ref<VelmoraScenePauser> pauser = Scenes::FindFirst<VelmoraScenePauser>())
        pauser->PauseMainForce();
    else if (const Ref<VelmoraRoguelikeScenePauser> rogue = Scenes::FindFirst<VelmoraRoguelikeScenePauser>())
        rogue->PauseMainForce();
}

void OpenPausePopupInstance::OnStepBegin() {
    if (Node().mode == OpenPausePopupBehaviour::Mode::StepBegin)
        OpenPausePopupBehaviour::ForceOpenPauseMenu();
}

void OpenPausePopupInstance::OnStepComplete() {
    if (Node().mode == OpenPausePopupBehaviour::Mode::StepComplete)
        OpenPausePopupBehaviour::ForceOpenPauseMenu();
}

// Player triggers ------------------------------------------------------------------------------------------------

void OnPlayerIdTriggerNextStepInstance::OnStepBegin() {
    // Binds to the player already present; the subscription below covers the scenes that start
    // later.
    BindTo(Common::GetSceneComponent<PlayerCharacter>());
    sceneStarted_ = Common::MonoSceneManager::Instance()->SceneStarted.Subscribe(
        this, &OnPlayerIdTriggerNextStepInstance::OnSceneStarted);
}

void OnPlayerIdTriggerNextStepInstance::OnSceneStarted(Ref<Common::MonoScene> scene) {
    // An empty scene passes an empty player, which drops the old binding without making a new one.
    BindTo(scene ? scene->GetSceneComponent<PlayerCharacter>() : Ref<PlayerCharacter>());
}

void OnPlayerIdTriggerNextStepInstance::BindTo(Ref<PlayerCharacter> player) {
    // Registering again on the same player would be redundant, so a live match returns early.
    // Anything else first leaves the old bus, so one player at most is bound.
    if (player == player_ && player_)
        return;
    Unbind();
    player_ = player;
    if (player_ && player_->Body() && player_->Body()->idTrigger)
        player_->Body()->idTrigger->Register(Node().triggerId,
                                             Common::IdTriggerContext::Action(this, &OnPlayerIdTriggerNextStepInstance::OnTriggered));
}

void OnPlayerIdTriggerNextStepInstance::Unbind() {
    // Removal needs the same trigger id and an action built from the same object and method as the
    // one registered. The checks let it run when the player or its bus is gone, or when nothing
    // was bound.
    if (player_ && player_->Body() && player_->Body()->idTrigger)
        player_->Body()->idTrigger->Remove(Node().triggerId,
                                           Common::IdTriggerContext::Action(this, &OnPlayerIdTriggerNextStepInstance::OnTriggered));
    player_ = {};
}

void OnPlayerIdTriggerNextStepInstance::OnStepComplete() {
    // Dropped at once, unlike the binding below, so a scene that starts during the waiting frame
    // cannot bind a new player.
    if (const Ref<Common::MonoSceneManager> scenes = Common::MonoSceneManager::Instance())
        scenes->SceneStarted.Unsubscribe(std::exchange(sceneStarted_, {}));
    // The trigger that finished the step may still be firing on the bus: let it go once that is over.
    RilletTools::Wait::OneFrameThenDo({this, &OnPlayerIdTriggerNextStepInstance::Unbind},
                                      Common::QuestWaitRunner::Instance());
}

void OnPlayerIdTriggerNextStepInstance::OnTriggered() {
    ReportFinishCondition();
}

// Tutorial messages ----------------------------------------------------------------------------------------------

Ref<GenericInstructionPopup> TutorialMessageInstanceBase::Open() {
    popup_ = Common::Popup::Spawn<GenericInstructionPopup>();
    return popup_;
}

void TutorialMessageInstanceBase::Close() {
    if (popup_)
        popup_->Close();
    popup_ = {};
}

// The strings fill the placeholders by position: "dash_{0}" with the single replacement "pad"
// gives "dash_pad". Surplus strings are ignored, but a placeholder without a string makes fmt
// throw a format_error.
std::string ShowInputTutorialMessageBehaviour::KeyFor(ControlSchemeId scheme) const {
    fmt::dynamic_format_arg_store<fmt::format_context> arguments;
    for (const std::string& replacement : replacements[scheme])
        arguments.push_back(replacement);
    return fmt::vformat(message, arguments);
}

void ShowInputTutorialMessageInstance::OnStepBegin() {
    Open();
    VelmoraInputManager::Instance()->ControlSchemeChanged.Subscribe(this, &ShowInputTutorialMessageInstance::ShowMessage);
    // The event covers later scheme changes only, so the first message is shown by hand. The popup
    // must be open by then, as ShowMessage does nothing without one.
    ShowMessage();
}

void ShowInputTutorialMessageInstance::OnStepComplete() {
    // The input manager may already be gone when the step completes; the popup is closed either
    // way.
    if (VelmoraInputManager::HasInstance())
        VelmoraInputManager::Instance()->ControlSchemeChanged.Unsubscribe(this,
                                                                          &ShowInputTutorialMessageInstance::ShowMessage);
    Close();
}

void ShowInputTutorialMessageInstance::ShowMessage() {
    if (popup_)
        popup_->ShowMessage(Node().KeyFor(VelmoraInputManager::Instance()->ActiveControlScheme()));
}

void ShowTutorialMessageInstance::OnStepBegin() {
    Open()->ShowMessage(Node().localizationId);
}

void ShowTutorialMessageLocalizedRefInstance::OnStepBegin() {
    Open()->ShowMessage(Node().message);
}

// Instruction pages ----------------------------------------------------------------------------------------------

void OpenInstructionPopupInstance::OnStepBegin() {
    popup_ = Common::Popup::Spawn<InstructionPopup>();
    for (const SceneObject* page : Node().content)
        Instantiate(page, {.parent = popup_->content});
    // The pages are placed under the popup's content before its closing is listened for.
    popup_->Closed.Subscribe(this, &OpenInstructionPopupInstance::OnClosed);
}

void OpenInstructionPopupInstance::OnClosed() {
    // Cleared before reporting, so the completion that follows finds no popup and does not close
    // it a second time.
    popup_ = {};
    ReportFinishCondition();
}

void OpenInstructionPopupInstance::OnStepComplete() {
    if (const Ref<InstructionPopup> open = std::exchange(popup_, {})) {
        // Reached with a popup only when the step completes before the player closes it.
        // Unsubscribing first keeps this Close from reporting the finish condition again.
        open->Closed.Unsubscribe(this, &OpenInstructionPopupInstance::OnClosed);
        open->Close();
    }
}

} // namespace Velmora::Game

namespace Velmora {

using Common::QuestStepBehaviourNode;
using Game::GiveUniqueItemsBehaviour;
using Game::OnItemCollectedAdvanceBehaviour;
using Game::OnPlayerIdTriggerNextStepBehaviour;
using Game::OpenInstructionPopup;
using Game::OpenPausePopupBehaviour;
using Game::ShowInputTutorialMessageBehaviour;
using Game::ShowTutorialMessageBehaviour;
using Game::ShowTutorialMessageLocalizedRefBehaviour;

// The quoted names are separate from the C++ members: renaming a member leaves its registered name
// as it was.
VELMORA_TYPE(GiveUniqueItemsBehaviour, QuestStepBehaviourNode) {
    type.Field("items", &GiveUniqueItemsBehaviour::items);
}

VELMORA_TYPE(OnItemCollectedAdvanceBehaviour, QuestStepBehaviourNode) {
    type.Field("item", &OnItemCollectedAdvanceBehaviour::item);
    type.Field("fireIfAlreadyHas", &OnItemCollectedAdvanceBehaviour::fireIfAlreadyHas);
    type.Field("requiredCount", &OnItemCollectedAdvanceBehaviour::requiredCount);
}

VELMORA_TYPE(OpenPausePopupBehaviour, QuestStepBehaviourNode) {
    type.Field("mode", &OpenPausePopupBehaviour::mode);
}

VELMORA_TYPE(OnPlayerIdTriggerNextStepBehaviour, QuestStepBehaviourNode) {
    type.Field("triggerId", &OnPlayerIdTriggerNextStepBehaviour::triggerId);
}

VELMORA_TYPE(ShowInputTutorialMessageBehaviour, QuestStepBehaviourNode) {
    type.Field("message", &ShowInputTutorialMessageBehaviour::message);
    // Each scheme's list must hold at least as many strings as the placeholders in message call
    // for.
    type.Field("replacements", &ShowInputTutorialMessageBehaviour::replacements);
}

VELMORA_TYPE(ShowTutorialMessageBehaviour, QuestStepBehaviourNode) {
    type.Field("localizationId", &ShowTutorialMessageBehaviour::localizationId);
}

VELMORA_TYPE(ShowTutorialMessageLocalizedRefBehaviour, QuestStepBehaviourNode) {
    // A LocalizedString here, where the behaviour above registers a plain string id.
    type.Field("message", &ShowTutorialMessageLocalizedRefBehaviour::message);
}

VELMORA_TYPE(OpenInstructionPopup, QuestStepBehaviourNode) {
    type.Field("content", &OpenInstructionPopup::content);
}

} // namespace Velmora
