#pragma once

#include "Basics/ConfigurableSingleton.h"
#include "Basics/TrackedVariable.h"
#include "Common/UI/Focus/FocusTarget.h"

namespace Velmora::Common {

class FlagVariable;

class FocusConfigs : public Asset {
public:
    /// Up while the stack has a top.
    const FlagVariable* HasFocusTarget = nullptr;

private:
    VELMORA_DESCRIBED;
};

/// The stack of focus targets for the play session; the last one pushed and not yet popped holds the focus. A change
/// of the top tells the old top first, then the new one.
class FocusManager : public Basics::ConfigurableSingleton<FocusManager, FocusConfigs> {
public:
    Mode InstanceMode() const override { return Mode::GameSession; }

    /// A target already on the stack moves to the top; it is never listed twice.
    void Push(Ref<FocusTarget> target);
    /// Wherever it stands; only popping the top changes the focus.
    void Pop(Ref<FocusTarget> target);
    Ref<FocusTarget> CurrentTarget() const { return target_.Value(); }
    /// Bottom first.
    const std::vector<Ref<FocusTarget>>& Targets() const { return targets_; }

private:
    VELMORA_DESCRIBED;

    void OnAwake() override;
    void RefreshTop();
    void OnTargetChanged(Ref<FocusTarget> previous, Ref<FocusTarget> current);

    std::vector<Ref<FocusTarget>> targets_;
    Basics::TrackedVariable<Ref<FocusTarget>> target_;
    FocusChangeContextImpl currChangeContext_;
};

} // namespace Velmora::Common
