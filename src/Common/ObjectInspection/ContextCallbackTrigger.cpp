/*
 * Carries out callback triggers: a trigger does its work in Raise and then reports back, while the
 * context lets it mark the source's blackboard. The context is passed by reference, so its creator
 * must keep it alive for as long as a trigger may use it.
 */
#include "Common/ObjectInspection/ContextCallbackTrigger.h"

#include "Common/Blackboards/BlackboardComponent.h"
#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"

namespace Velmora::Common {

CallbackContext::CallbackContext(Ref<SceneObject> sourceObject, Ref<SceneObject> targetObject,
                                 Ref<BlackboardComponent> sourceBlackboard)
    : source(std::move(sourceObject)), target(std::move(targetObject)),
      sourceBlackboardCache_(std::move(sourceBlackboard)) {}

Blackboard* CallbackContext::SourceBlackboard() {
    // A lookup that finds no component leaves the cache empty, so the next call searches again.
    if (!sourceBlackboardCache_ && source)
        sourceBlackboardCache_ = source->GetComponent<BlackboardComponent>();
    return sourceBlackboardCache_ ? &sourceBlackboardCache_->blackboard : nullptr;
}

void CallbackContext::MarkCompleted() {
    if (Blackboard* board = SourceBlackboard())
        board->Set(CompletedKey, true);
}

void WaitingCallbackTrigger::Fire(CallbackContext& /*context*/, Callback<> callback) {
    Raise();
    // With 0 the callback runs before Fire returns, so callers must be ready for that; with 1.5,
    // Raise still happens at once and only the callback waits 1.5 seconds.
    if (extraWait != 0)
        RilletTools::Wait::ForSecondsThenDo(extraWait, std::move(callback));
    else
        callback();
}

} // namespace Velmora::Common

namespace Velmora {
using Common::ContextCallbackTrigger;
using Common::InstantEngineEventCallbackTrigger;
using Common::WaitingCallbackTrigger;

VELMORA_TYPE(ContextCallbackTrigger) {}

VELMORA_TYPE(WaitingCallbackTrigger, ContextCallbackTrigger) {
    type.Field("extraWait", &WaitingCallbackTrigger::extraWait);
}

VELMORA_TYPE(InstantEngineEventCallbackTrigger, WaitingCallbackTrigger) {
    type.Field("onTrigger", &InstantEngineEventCallbackTrigger::onTrigger);
}
} // namespace Velmora
