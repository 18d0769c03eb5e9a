/*
 * Keeps the latest result of a blackboard condition and calls the subclass when it flips. Start
 * evaluates once, announces that result and then subscribes to each distinct variable; from then
 * on the store drives OnVariableChanged. A flip reaches the subclass at once or, when buffered,
 * through a one-frame wait that a later flip restarts. Disabling flushes a pending wait, and
 * destruction unsubscribes.
 */
#include "Common/Blackboards/ConditionListenerBase.h"

#include "Engine/Content/Type.h"
#include "RilletTools/Common/Wait.h"

#include <algorithm>

namespace Velmora::Common {

void ConditionListenerBase::Start() {
    blackboardManager_ = BlackboardManager::Instance();
    std::vector<const BlackboardVariable*> variables;
    if (mode == Mode::Expression)
        variables = expression.AllVariables();
    else if (mode == Mode::SimpleCondition)
        variables = {simpleCondition.targetVariable};
    else
        throw NotImplementedError("There is no listener mode {}", static_cast<int>(mode));
    // A variable used twice in an expression is kept once, so it is subscribed once.
    for (const BlackboardVariable* variable : variables)
        if (variable && std::find(targetVariables_.begin(), targetVariables_.end(), variable) == targetVariables_.end())
            targetVariables_.push_back(variable);

    OnStart();
    // Stored silently because RefreshNow(true) announces the first result, whether up or down.
    isUp_.SetValueWithoutCallback(Evaluate());
    RefreshNow(true);
    if (!blackboardManager_)
        return;
    // Subscribing comes after the first evaluation, whose reads may store defaults and so call
    // listeners.
    for (const BlackboardVariable* variable : targetVariables_)
        blackboardManager_->AddListener(*variable, {this, &ConditionListenerBase::OnVariableChanged});
    listening_ = true;
}

bool ConditionListenerBase::Evaluate() const {
    if (mode == Mode::Expression)
        return expression.PerformCheck();
    if (mode == Mode::SimpleCondition)
        return simpleCondition.PerformCheck();
    throw NotImplementedError("There is no listener mode {}", static_cast<int>(mode));
}

void ConditionListenerBase::OnVariableChanged() {
    // The condition is evaluated again on every call from the store, but an unchanged result ends
    // here.
    if (!isUp_.TrySetValue(Evaluate()))
        return;
    // An inactive object cannot carry the wait, so it hears the change at once.
    if (!bufferRefresh || !IsActiveAndEnabled()) {
        RefreshNow(false);
        return;
    }
    // Up and then down in one frame leaves a single wait, which calls OnIsDown once with the final
    // result.
    if (activeRoutines_ > 0)
        refreshRoutine_.Stop();
    activeRoutines_ = 1;
    refreshRoutine_ = RilletTools::Wait::OneFrameThenDo({this, &ConditionListenerBase::DeferredRefresh}, this);
}

void ConditionListenerBase::DeferredRefresh() {
    activeRoutines_ = std::max(0, activeRoutines_ - 1);
    RefreshNow(false);
}

void ConditionListenerBase::RefreshNow(bool isFirstTime) {
    if (isUp_)
        OnIsUp(isFirstTime);
    else
        OnIsDown(isFirstTime);
}

void ConditionListenerBase::OnEnable() {
    // The flag is set only when OnDisable flushed a wait; an ordinary enable calls nothing.
    if (!retriggerOnEnable_)
        return;
    retriggerOnEnable_ = false;
    RefreshNow(false);
}

void ConditionListenerBase::OnDisable() {
    // The pending wait dies with a deactivated object, so its reaction happens now instead, and again on enable.
    if (activeRoutines_ == 0)
        return;
    refreshRoutine_.Stop();
    retriggerOnEnable_ = true;
    activeRoutines_ = 0;
    RefreshNow(false);
}

void ConditionListenerBase::OnDestroy() {
    // There is nothing to remove when Start never got as far as subscribing or the store is
    // already gone.
    if (!listening_ || !blackboardManager_)
        return;
    for (const BlackboardVariable* variable : targetVariables_)
        blackboardManager_->RemoveListener(*variable, {this, &ConditionListenerBase::OnVariableChanged});
}

void ConditionListenerBase::Check(LoadContext& context) const {
    std::vector<std::string> mistakes;
    if (mode == Mode::Expression) {
        expression.CollectMistakes("expression/", mistakes);
    } else if (std::string mistake = simpleCondition.Mistake(); !mistake.empty()) {
        mistakes.push_back("simpleCondition: " + mistake);
    }
    for (const std::string& mistake : mistakes)
        context.Report(mistake);
}

} // namespace Velmora::Common

namespace Velmora {

using Common::ConditionListenerBase;

VELMORA_TYPE(ConditionListenerBase, MonoBehaviour) {
    type.Field("mode", &ConditionListenerBase::mode);
    type.Field("expression", &ConditionListenerBase::expression);
    type.Field("simpleCondition", &ConditionListenerBase::simpleCondition);
    type.Field("bufferRefresh", &ConditionListenerBase::bufferRefresh);
    type.Method("ForceRetrigger", &ConditionListenerBase::ForceRetrigger);
}

} // namespace Velmora
