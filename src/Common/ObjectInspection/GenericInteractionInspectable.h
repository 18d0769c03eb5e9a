#pragma once

#include "Common/ObjectInspection/ContextCallbackTrigger.h"
#include "Common/ObjectInspection/MonoInspectableBase.h"

#include <memory>

namespace Velmora::Common {

/// An inspectable that hands its work to a callback trigger. The trigger marks the interaction done through its
/// context; the interaction then completes once, at the end of that inspection. In content:
///     "GenericInteractionInspectable": { "disableOnCompleted": true,
///                                        "trigger": { "type": "InstantEngineEventCallbackTrigger", ... } }
class GenericInteractionInspectable : public MonoInspectableBase {
public:
    /// Raised once, when the interaction completes.
    Event<> Completed;
    bool alwaysCompleteOnInspect = false;
    bool disableOnCompleted = false;
    std::unique_ptr<ContextCallbackTrigger> trigger;

    bool HasCompleted() const { return hasCompleted_; }

protected:
    void OnInspect(Callback<> finished) override;

private:
    VELMORA_DESCRIBED;

    bool IsMarkedCompleted() const;
    void OnComplete();

    bool hasCompleted_ = false;
};

} // namespace Velmora::Common
