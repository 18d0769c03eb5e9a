/*
 * Turns what happens to the player into wired events, and acts on the player, the teas and the
 * scene in return. The components that follow the player's body find the player in Start, throw
 * when the part they need is missing, and then wait for its callbacks. Contact-driven ones work
 * from trigger callbacks, and the respawn runs when it is called. The components share no state
 * with each other: recorded tea slots are held by the state manager's wardrobe. The type
 * descriptions at the end expose fields, and one method, under string names.
 */
#include "VelmoraGame/World/Triggers/PlayerListeners.h"

#include "Common/Dialogue/DialogueCharacter.h"
#include "Common/Dialogue/DialogueManager.h"
#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/SceneStructure/MonoScene.h"
#include "Common/UI/Popup.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Localization/Localization.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/IngameScene.h"
#include "VelmoraGame/PlayerItems/TeaWardrobe.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"
#include "VelmoraGame/VelmoraGameStateManager.h"
#include "VelmoraGame/World/Foliage/Foliage.h"

namespace Velmora::Game {

namespace {

constexpr std::string_view GameStringsTable = "GameStrings";

// A missing body and a missing character end in the same error, so callers can use the reference
// without a check of their own.
Common::DialogueCharacter& DialogueCharacterOf(const PlayerCharacter& player) {
    const Ref<PlayerBody> body = player.Body();
    if (!body || !body->dialogueCharacter)
        throw MissingObjectError("{} has no dialogue character", player.GetObject().Path());
    return *body->dialogueCharacter;
}

} // namespace

void OnConditionHidePlayer::OnIsUp(bool) {
    if (!player)
        throw MissingObjectError("{}: no player to hide", GetObject().Path());
    // Being told twice that the condition is up must not add a second disable-control condition,
    // because OnIsDown removes just one.
    if (hidden_)
        return;
    hidden_ = true;
    player->AddDisableControlCondition();
    // The animator is optional: without one the player still loses control, but no animation is
    // played.
    if (const Ref<Common::IDialogueAnimator> animator = DialogueCharacterOf(*player).Animator())
        animator->Play(hideAnimation, true, {});
}

// Undoes a hide that this component made itself. A condition that is down at its first report has
// nothing to undo, and `hidden_` keeps the removal of the control condition paired with the one
// added in OnIsUp.
void OnConditionHidePlayer::OnIsDown(bool isFirstTime) {
    if (isFirstTime || !hidden_ || !player)
        return;
    hidden_ = false;
    DialogueCharacterOf(*player).ResetToIdle();
    player->RemoveDisableControlCondition();
}

void FireOnPlayerHealed::Start() {
    player_ = Scenes::FindFirst<PlayerCharacter>();
    // Checked once at the start, so that a scene without a player, body or health fails here
    // instead of never reporting a heal.
    if (!player_ || !player_->Body() || !player_->Body()->health)
        throw MissingObjectError("{}: no player with health to follow", GetObject().Path());
    player_->Body()->health->OnHealed.Subscribe(this, &FireOnPlayerHealed::OnHealed);
}

void FireOnPlayerHealed::OnHealed() {
    // Unsubscribing comes before the event is raised: a listener of HealedEvent that heals the
    // player again then does not bring control back here. With `justOnce` cleared the subscription
    // stays and each heal is passed on.
    if (justOnce && player_ && player_->Body() && player_->Body()->health)
        player_->Body()->health->OnHealed.Unsubscribe(this, &FireOnPlayerHealed::OnHealed);
    HealedEvent.Invoke();
}

void DashDetector::Awake() {
    // Starts as a countdown that is already over, so the first dash is reported at once instead of
    // after `ReportInterval`.
    dashedTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
}

void DashDetector::OnTriggerEnter2D(Collider2D& other) {
    unit_.Enter(other);
    CheckDash();
}

// A unit may begin its dash when it is already inside, which the enter callback alone would miss.
void DashDetector::OnTriggerStay2D(Collider2D&) {
    CheckDash();
}

void DashDetector::OnTriggerExit2D(Collider2D& other) {
    // When the contact reports that its unit has left, the countdown is put back to its finished
    // state. A unit that leaves 0.1 seconds after a report and dashes in again is therefore
    // reported without waiting for the other 0.4.
    if (unit_.Exit(other))
        dashedTimer_ = RilletTools::Timer::CreateWithInfiniteElapsed();
}

// Called from both enter and stay, so one long dash passes here many times. With an interval of
// 0.5, a dash first seen at 0 seconds is reported then, ignored while the countdown runs, and
// reported again after it if the unit still counts as countering.
void DashDetector::CheckDash() {
    if (!unit_.HasCounteringUnit() || !dashedTimer_.CoutdownOver())
        return;
    // Restarted before the event is raised, so that a listener which leads back here finds the
    // countdown running.
    dashedTimer_.StartCountdown(ReportInterval);
    OnDashDetected.Invoke();
}

void TeaBreakTutorialCheck::Start() {
    // The foliage is collected once: what is inactive or not yet there at this moment is not
    // listened to. Each looted event raises `result`, with no limit to the first.
    targets_ = GetObject().GetComponentsInChildren<Foliage>(Inactive::Skip);
    for (const Ref<Foliage>& foliage : targets_)
        foliage->lootedEvent.Subscribe(this, [this] { result.Invoke(); });
}

// Recording and restoring are done by separate components, or by one whose mode differs between
// starts, since the slots live in the wardrobe and not here. A Register has to run before the
// Restore that relies on it.
void FinalBattleTeaRestore::Start() {
    TeaWardrobe& teas = VelmoraGameStateManager::Instance()->Teas();
    switch (mode) {
    case Mode::Register:
        teas.RegisterSlotStates();
        return;
    case Mode::Restore:
        teas.RestoreSlotStates();
        return;
    }
    // Reached when the stored number matches no case, such as 2; both valid modes return above.
    throw ArgumentError("{}: tea restore mode {} is out of range", GetObject().Path(), static_cast<int>(mode));
}

void HoverInspectMessage::SetMessage(const std::string&) {
    throw NotImplementedError("feature regression from localization, can't override inspect line");
}

// Showing and hiding both go through this method, so they address the same object as long as
// `mouth` is not changed while a bubble is up.
Ref<SceneObject> HoverInspectMessage::Mouth() const {
    return mouth ? mouth : Ref<SceneObject>(GetObject());
}

void HoverInspectMessage::OnTriggered(const Ref<PlayerCharacter>&) {
    const auto dialogue = Common::DialogueManager::Instance();
    // The line is fetched first and its variables are filled in afterwards, so that placeholders
    // inside the localized text are replaced too.
    std::string text = Localization::Get(GameStringsTable, localizationId);
    if (applyDialogueVariables)
        text = dialogue->ApplyVariablesToText(text);
    // A player entering with a second collider renews the bubble rather than stacking another.
    dialogue->HideInspect(Mouth());
    dialogue->ShowInspect(Mouth(), text, showInstantly, isChatBox);
}

void HoverInspectMessage::OnExit(const Ref<PlayerCharacter>&) {
    Common::DialogueManager::Instance()->HideInspect(Mouth());
}

void ListenToPlayerTrigger::Start() {
    player_ = Common::GetSceneComponent<PlayerCharacter>();
    if (!player_ || !player_->Body() || !player_->Body()->idTrigger)
        throw MissingObjectError("{}: no player body to listen to", GetObject().Path());
    player_->Body()->idTrigger->Register(
        id, Common::IdTriggerContext::Action(this, &ListenToPlayerTrigger::OnPlayerTrigger));
}

// Removal repeats the id and the method given to Register, so `id` must not change in between. The
// checks cover a player that is destroyed first and a Start that threw before registering.
void ListenToPlayerTrigger::OnDestroy() {
    if (player_ && player_->Body() && player_->Body()->idTrigger)
        player_->Body()->idTrigger->Remove(
            id, Common::IdTriggerContext::Action(this, &ListenToPlayerTrigger::OnPlayerTrigger));
}

void ListenToPlayerTrigger::OnPlayerTrigger() {
    onTrigger.Invoke();
}

// With confirmation the call returns at once and the change waits for OnAnswered; a refusal raises
// no event and leaves the scene as it is.
void RespawnIngameScene::RunRespawn() {
    if (!requireConfirmation) {
        ChangeScene();
        return;
    }
    Common::Popup::Spawn<Common::GenericConfirmationPopup>()->Setup(message, {this, &RespawnIngameScene::OnAnswered});
}

void RespawnIngameScene::OnAnswered(bool confirmed) {
    if (confirmed)
        ChangeScene();
}

void RespawnIngameScene::ChangeScene() {
    // Raised before the scene and the mode are checked, so listeners run even when one of those
    // checks throws afterwards.
    onRespawnTriggered.Invoke();
    const Ref<IngameScene> scene = Common::MonoScene::GetCurrentAs<IngameScene>();
    if (!scene)
        throw InvalidOperationError("{}: the current scene is no gameplay scene", GetObject().Path());
    switch (mode) {
    case Mode::Respawn:
        scene->RunRespawn();
        break;
    case Mode::TitleScreen:
        scene->GoToTitle();
        break;
    default:
        throw ArgumentError("{}: respawn mode {} is out of range", GetObject().Path(), static_cast<int>(mode));
    }
    // Comes last, after the scene has accepted the request: an error above leaves the popup open.
    // A component that sits under no popup skips this.
    if (closePopupOnSceneChange)
        if (const Ref<Common::Popup> popup = GetComponentInParent<Common::Popup>())
            popup->Close();
}

} // namespace Velmora::Game

namespace Velmora {

using Common::ConditionListenerBase;
using Game::DashDetector;
using Game::FinalBattleTeaRestore;
using Game::FireOnPlayerHealed;
using Game::HoverInspectMessage;
using Game::ListenToPlayerTrigger;
using Game::OnConditionHidePlayer;
using Game::PlayerCharacter;
using Game::RespawnIngameScene;
using Game::TeaBreakTutorialCheck;

VELMORA_TYPE(OnConditionHidePlayer, ConditionListenerBase) {
    type.Field("player", &OnConditionHidePlayer::player);
    type.Field("hideAnimation", &OnConditionHidePlayer::hideAnimation);
}

VELMORA_TYPE(FireOnPlayerHealed, MonoBehaviour) {
    type.Field("justOnce", &FireOnPlayerHealed::justOnce);
    type.Field("HealedEvent", &FireOnPlayerHealed::HealedEvent);
}

VELMORA_TYPE(DashDetector, MonoBehaviour) {
    type.Field("OnDashDetected", &DashDetector::OnDashDetected);
}

VELMORA_TYPE(TeaBreakTutorialCheck, MonoBehaviour) {
    type.Field("result", &TeaBreakTutorialCheck::result);
}

VELMORA_TYPE(FinalBattleTeaRestore, MonoBehaviour) {
    type.Field("mode", &FinalBattleTeaRestore::mode);
}

VELMORA_TYPE(HoverInspectMessage, MonoBehaviour) {
    // The base named here is MonoBehaviour, so the fields of the trigger base class are added by
    // this call.
    Common::ObjectTrigger<PlayerCharacter>::DescribeFields(type);
    type.Field("mouth", &HoverInspectMessage::mouth);
    type.Field("showInstantly", &HoverInspectMessage::showInstantly);
    type.Field("isChatBox", &HoverInspectMessage::isChatBox);
    type.Field("applyDialogueVariables", &HoverInspectMessage::applyDialogueVariables);
    type.Field("localizationId", &HoverInspectMessage::localizationId);
}

VELMORA_TYPE(ListenToPlayerTrigger, MonoBehaviour) {
    type.Field("onTrigger", &ListenToPlayerTrigger::onTrigger);
    type.Field("id", &ListenToPlayerTrigger::id);
}

VELMORA_TYPE(RespawnIngameScene, MonoBehaviour) {
    type.Field("mode", &RespawnIngameScene::mode);
    type.Field("onRespawnTriggered", &RespawnIngameScene::onRespawnTriggered);
    type.Field("requireConfirmation", &RespawnIngameScene::requireConfirmation);
    type.Field("message", &RespawnIngameScene::message);
    type.Field("closePopupOnSceneChange", &RespawnIngameScene::closePopupOnSceneChange);
    // Exposed by name as the entry point; going through it keeps the confirmation step, which a
    // direct ChangeScene would skip.
    type.Method("RunRespawn", &RespawnIngameScene::RunRespawn);
}

} // namespace Velmora
