#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Blackboards/Condition.h"

namespace Velmora::Common {

/// Follows a condition on the blackboard from its start to its destruction, and tells its subclass when the result
/// goes up or down:
///
///     class ShowWhenOpen : public ConditionListenerBase {
///         void OnIsUp(bool) override { sign->SetActive(true); }
///         void OnIsDown(bool) override { sign->SetActive(false); }
///     };
///
/// At start the subclass hears the result once whatever it is, with `isFirstTime`; after that only changes. With
/// `bufferRefresh` a change waits for the next frame, so that several changes in one frame give one call for the
/// result at its end.
class ConditionListenerBase : public MonoBehaviour {
public:
    enum class Mode { SimpleCondition = 0, Expression = 1 };

    Mode mode = Mode::SimpleCondition;
    ConditionNode expression;
    Condition simpleCondition;
    bool bufferRefresh = false;

    bool IsUp() const { return isUp_; }
    /// Calls the subclass again with the current result.
    void ForceRetrigger() { RefreshNow(false); }

    void Check(LoadContext& context) const override;

protected:
    /// At start, before the first evaluation.
    virtual void OnStart() {}
    virtual void OnIsUp(bool isFirstTime) = 0;
    virtual void OnIsDown(bool isFirstTime) = 0;

private:
    VELMORA_DESCRIBED;

    void Start() final;
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;

    bool Evaluate() const;
    void OnVariableChanged();
    void RefreshNow(bool isFirstTime);
    void DeferredRefresh();

    std::vector<const BlackboardVariable*> targetVariables_;
    Ref<BlackboardManager> blackboardManager_;
    Basics::TrackedVariable<bool> isUp_{false};
    RoutineHandle refreshRoutine_;
    int activeRoutines_ = 0;
    bool retriggerOnEnable_ = false;
    bool listening_ = false;
};
VELMORA_ENUM(ConditionListenerBase::Mode, SimpleCondition, Expression);

} // namespace Velmora::Common
