/*
 * Decides which control state the player is in and carries out what entering and leaving each one
 * means for the body. States move on by passing ExitTo a new state, and ResetState picks between
 * control and external disable by the condition that holds at that moment. An item show runs as a
 * chain: the pose, a keyframe, one or two notifications, an end pose, a timed hold, then the next
 * queued show or ResetState. Those steps arrive as callbacks, some after the state was left, so
 * flags record how far the show got and whether its caller was answered. Death is final: its End
 * throws.
 */
#include "VelmoraGame/PlayerLogic/States/PlayerControlStateMachine.h"

#include "Common/IdTriggers/IdTriggerContext.h"
#include "Common/ObjectInspection/ObjectInspector.h"
#include "VelmoraGame/Encounters/Encounter.h"
#include "Common/Utils/BehaviourUtils.h"
#include "Engine/Animation/Animator.h"
#include "Engine/Localization/Localization.h"
#include "Engine/Physics/Rigidbody2D.h"
#include "Engine/UI/Graphic.h"
#include "RilletTools/Common/Wait.h"
#include "VelmoraGame/PlayerLogic/BufferedInputRunner.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"
#include "VelmoraGame/PlayerLogic/PlayerController.h"
#include "VelmoraGame/Status/PlayerUpgrades.h"
#include "VelmoraGame/UI/Notifications/NotificationManager.h"

namespace Velmora::Game {

// Makes the same choice as PlayerControlStateBase::ResetState, so a change to one rule belongs in
// both.
std::shared_ptr<PlayerControlStateBase> PlayerControlStateMachine::DefaultState() {
    if (Context()->HasControlDisableCondition())
        return std::make_shared<ExternalDisableState>();
    return std::make_shared<PlayerHasControlState>();
}

PlayerBody& PlayerControlStateBase::Body() const {
    return Player().Body();
}

void PlayerControlStateBase::OnDeathAnimationOver() {
    Log::Warning("Death Animation Trigger Ignored because state is {}", DebugName());
}

void PlayerControlStateBase::OnDead() {
    ExitTo(std::make_shared<DeadState>());
}

void PlayerControlStateBase::OnItemAnimationRequest(const Sprite* sprite, std::string name, Callback<> callback,
                                                    std::string sfxOverride, std::string extraMessage) {
    ExitTo(std::make_shared<ShowingItemState>(sprite, std::move(name), std::move(callback), std::move(sfxOverride),
                                              std::move(extraMessage)));
}

void PlayerControlStateBase::OnInspectTrigger() {
    ExitTo(std::make_shared<InspectingState>());
}

// The condition is read afresh here because most no-control states ignore
// OnExternalDisableChanged. If a disable begins and stays during an item show, this call is what
// sends the player to ExternalDisableState afterwards.
void PlayerControlStateBase::ResetState() {
    if (Player().HasControlDisableCondition())
        ExitTo(std::make_shared<ExternalDisableState>());
    else
        ExitTo(std::make_shared<PlayerHasControlState>());
}

void NoControlStateBase::Begin() {
    Player().OnHasControlChanged(false);
    if (Body().rb)
        Body().rb->SetVelocity(Vec2(0));
}

void NoControlStateBase::End() {
    Player().OnHasControlChanged(true);
    // Input buffered while control was away is dropped, or it would run as soon as the player
    // could act again.
    if (Body().inputRunner)
        Body().inputRunner->ClearBuffer();
}

void InspectingState::Begin() {
    NoControlStateBase::Begin();
    // With no inspector, or nothing to inspect, the state leaves at once; otherwise no callback
    // would come to end it.
    const Ref<Common::ObjectInspector>& inspector = Body().inspect;
    if (inspector && inspector->CanInspect())
        inspector->Inspect({this, &InspectingState::ResetState});
    else
        ResetState();
}

void ShowingItemState::Begin() {
    NoControlStateBase::Begin();
    PlayerBody& body = Body();
    // Registered before the animation starts, since the keyframe is what moves the show on to its
    // sound and notification.
    if (body.idTrigger)
        body.idTrigger->Register(KeyframeTrigger, Callback<>{this, &ShowingItemState::OnKeyframe});
    if (const Ref<UiImage> image = body.itemCollectRefs.itemImage) {
        image->SetSprite(const_cast<Sprite*>(sprite_));
        image->SetNativeSize();
    }
    if (body.animator)
        body.animator->Play(ShowAnimation);
}

void ShowingItemState::OnKeyframe() {
    // An empty override falls back to the default sound, and if that is empty too, the show is
    // silent.
    const std::string& sound = sfxOverride_.empty() ? Body().itemCollectRefs.defaultSfx : sfxOverride_;
    if (!sound.empty())
        Common::SFXHelper::PlaySound(sound, Body().GetObject().Position());
    const FormatArgument itemName[] = {name_};
    std::string text = Localization::Get(PickupTable, PickupNotificationKey, itemName);
    const Ref<NotificationManager> notifications = NotificationManager::Instance();
    // The notification callbacks hold this shared pointer, so the state outlives its own exit
    // until they have run or been discarded.
    const auto self = SharedAs<ShowingItemState>();
    if (extraMessage_.empty()) {
        notifications->AddTextNotification(std::move(text), {Body(), [self] { self->ConcludeItemShow(); }});
        return;
    }
    // The extra message is only added when the first notification calls back, so the two appear in
    // sequence and the end pose waits for the second.
    notifications->AddTextNotification(std::move(text), {Body(), [self] {
                                                             NotificationManager::Instance()->AddTextNotification(
                                                                 self->extraMessage_,
                                                                 {self->Body(), [self] { self->ConcludeItemShow(); }});
                                                         }});
}

void ShowingItemState::ConcludeItemShow() {
    // A show cut short has answered its caller already; the notification it left must not pose a body that moved on.
    if (completed_ || !IsActive())
        return;
    // Set before the hold starts: from here End no longer treats leaving as a cancel, and
    // FinishHold takes over answering the caller. It also keeps a repeated call from starting a
    // second hold.
    completed_ = true;
    if (Body().animator)
        Body().animator->Play(ShowEndAnimation);
    // The hold runs on even if the state is left meanwhile, so that its caller still hears back.
    RilletTools::Wait::ForSecondsThenDo(HoldSeconds,
                                        {Body(), [self = SharedAs<ShowingItemState>()] { self->FinishHold(); }});
}

void ShowingItemState::FinishHold() {
    PlayerBody& body = Body();
    if (body.animator)
        body.animator->Play("idle");
    if (body.inputRunner)
        body.inputRunner->ClearBuffer();
    if (IsActive()) {
        if (next_) {
            // Must be set before ExitTo, because End reads it and would otherwise answer the
            // queued requests as dropped instead of leaving them to the next show.
            handingOver_ = true;
            ExitTo(next_);
        } else {
            ResetState();
        }
    }
    // Reached whether or not the state is still active. If End has already answered, this does
    // nothing.
    Answer();
}

void ShowingItemState::OnItemAnimationRequest(const Sprite* sprite, std::string name, Callback<> callback,
                                              std::string sfxOverride, std::string extraMessage) {
    // Each show holds only its direct successor, so the request is passed down to the last one.
    // With A showing and B queued, a request C goes from A to B and becomes B's next, giving A, B,
    // C.
    if (next_)
        next_->OnItemAnimationRequest(sprite, std::move(name), std::move(callback), std::move(sfxOverride),
                                      std::move(extraMessage));
    else
        next_ = std::make_shared<ShowingItemState>(sprite, std::move(name), std::move(callback), std::move(sfxOverride),
                                                   std::move(extraMessage));
}

void ShowingItemState::End() {
    NoControlStateBase::End();
    // Leaving before the end pose answers the caller here. Leaving during the hold does not, as
    // FinishHold is still due and will.
    if (!completed_) {
        Log::Error("Item Collect Animation was canceled");
        Answer();
    }
    if (!handingOver_)
        DropQueue();
    if (Body().idTrigger)
        Body().idTrigger->Remove(KeyframeTrigger, Callback<>{this, &ShowingItemState::OnKeyframe});
}

void ShowingItemState::Answer() {
    // The flag is raised and the callback moved out before the call, so a callback that leads back
    // here finds the request already answered.
    if (std::exchange(answered_, true))
        return;
    std::exchange(callback_, {})();
}

void ShowingItemState::DropQueue() {
    // Queued shows were never entered, so their own End will not answer for them. Each is unlinked
    // before it is answered, and the local pointer keeps it alive meanwhile.
    for (std::shared_ptr<ShowingItemState> queued = std::exchange(next_, {}); queued;
         queued = std::exchange(queued->next_, {}))
        queued->Answer();
}

// Does not call NoControlStateBase::Begin: the death event and the loss come first, while control
// has not yet been reported as lost.
void DeadState::Begin() {
    PlayerController& player = Player();
    player.FireDeathEvent();
    if (PlayerUpgrades* upgrades = PlayerUpgrades::Instance())
        upgrades->RegisterLoss();
    player.OnHasControlChanged(false);
    PlayerBody& body = Body();
    if (body.animator)
        body.animator->SetBool(DeadParameter, true);
    if (body.rb) {
        body.rb->SetVelocity(Vec2(0));
        body.rb->SetBodyType(RigidbodyType2D::Static);
    }
    body.triggers.DeathAnimationStart.Invoke();
    if (const Ref<Encounter> encounter = player.ActiveEncounter())
        encounter->OnPlayerDead(player.Player());
}

void DeadState::End() {
    // Leaving death is a programming error and is reported loudly rather than quietly giving
    // control back.
    throw InvalidOperationError("{} cannot end", DebugName());
}

void DeadState::OnDead() {
    throw InvalidOperationError("{} is already dead", DebugName());
}

void DeadState::OnDeathAnimationOver() {
    Player().FireDeathAnimationOverEvent();
}

void DeadState::OnItemAnimationRequest(const Sprite*, std::string, Callback<> callback, std::string, std::string) {
    // Answering at once keeps the promise that each request hears back, so a caller waiting on the
    // item does not hang.
    callback();
}

} // namespace Velmora::Game
