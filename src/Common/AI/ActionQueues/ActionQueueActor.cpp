/*
 * Keeps one actor's request and acting flags in step with its queue, passing each step on when
 * there is a queue. Without one the flags still change, but IsMyTurnToAttack stays false. Both
 * ways of ending an action meet in FinishAction, which also carries out a queue change that
 * SetActionQueue put off.
 */
#include "Common/AI/ActionQueues/ActionQueueActor.h"

#include "Common/AI/ActionQueues/ActionQueue.h"
#include "Engine/Content/Type.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"

namespace Velmora::Common {

void ActionQueueActor::Start() {
    // A queue assigned before Start is kept; the search only fills a gap.
    if (!actionQueue_)
        actionQueue_ = Scenes::FindFirst<ActionQueue>();
}

void ActionQueueActor::OnDestroy() {
    if (actionQueue_)
        actionQueue_->Remove(*this);
}

void ActionQueueActor::RequestAction() {
    if (actionQueue_)
        actionQueue_->Enqueue(*this);
    actionRequested_ = true;
}

void ActionQueueActor::StopActionRequest() {
    if (actionQueue_)
        actionQueue_->Remove(*this);
    actionRequested_ = false;
}

void ActionQueueActor::OnActionStart() {
    isActing_ = true;
    if (actionQueue_)
        actionQueue_->OnActionStart(*this);
}

void ActionQueueActor::OnActionOver() {
    LastActionTime = Time::Now();
    if (actionQueue_)
        actionQueue_->OnActionPerformed(*this);
    FinishAction();
}

void ActionQueueActor::OnActionCanceled() {
    LastActionTime = Time::Now();
    if (actionQueue_)
        actionQueue_->OnActionCanceled(*this);
    FinishAction();
}

void ActionQueueActor::FinishAction() {
    isActing_ = false;
    actionRequested_ = false;
    // The old queue has already been told that the action ended, so its slot is in its countdown
    // before the actor moves on.
    if (nextActionQueue_ && nextActionQueue_ != actionQueue_) {
        if (actionQueue_)
            actionQueue_->Remove(*this);
        actionQueue_ = nextActionQueue_;
    }
    nextActionQueue_ = nullptr;
}

void ActionQueueActor::SetActionQueue(Ref<ActionQueue> queue) {
    if (isActing_) {
        nextActionQueue_ = queue;
        return;
    }
    if (queue == actionQueue_)
        return;
    // Must run while actionQueue_ still names the old queue. The request is not carried over, so
    // the caller has to request again in the new one.
    if (actionRequested_)
        StopActionRequest();
    actionQueue_ = queue;
}

bool ActionQueueActor::IsMyTurnToAttack() const {
    return actionQueue_ && !actionQueue_->IsBlocked() && actionQueue_->IsInTurn(*this);
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ActionQueueActor;

VELMORA_TYPE(ActionQueueActor, MonoBehaviour) {
    type.Field("LastActionTime", &ActionQueueActor::LastActionTime);
}
} // namespace Velmora
