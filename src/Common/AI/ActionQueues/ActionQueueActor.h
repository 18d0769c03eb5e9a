#pragma once

#include "Engine/Core/Component.h"

namespace Velmora::Common {

class ActionQueue;

/// An actor's side of its action queue:
///
///     idle --RequestAction--> waiting --queue gives a slot--> in turn --OnActionStart--> acting
///     acting --OnActionOver / OnActionCanceled--> idle
///
/// A queue change asked for while acting waits until the action ends. Whoever leaves planning without acting must
/// withdraw with StopActionRequest; destruction withdraws by itself.
class ActionQueueActor : public MonoBehaviour {
public:
    /// Game time of the last finished or cancelled action.
    float LastActionTime = 0;

    void RequestAction();
    void StopActionRequest();
    void OnActionStart();
    void OnActionOver();
    void OnActionCanceled();
    void SetActionQueue(Ref<ActionQueue> queue);
    /// The object the queue's setup judges this actor by; it must live as long as this component.
    void RegisterActorObject(Object* actorObject) { actorObject_ = actorObject; }

    Object* ActorObject() const { return actorObject_; }
    bool ActionRequested() const { return actionRequested_; }
    bool IsActing() const { return isActing_; }
    const Ref<ActionQueue>& ActiveActionQueue() const { return actionQueue_; }
    bool IsMyTurnToAttack() const;

private:
    VELMORA_DESCRIBED;
    void Start() override;
    void OnDestroy() override;
    void FinishAction();

    Object* actorObject_ = nullptr;
    bool isActing_ = false;
    Ref<ActionQueue> actionQueue_;
    Ref<ActionQueue> nextActionQueue_;
    bool actionRequested_ = false;
};

} // namespace Velmora::Common
