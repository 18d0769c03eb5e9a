/*
 * Subscribes one callback to the given variables between Init and Dispose, and evaluates the
 * condition again on each call to pass results on to Apply.
 */
#include "Common/Blackboards/ManualConditionCheck.h"

namespace Velmora::Common {

void ManualConditionCheck::Init() {
    blackboardManager_ = BlackboardManager::Instance();
    value_.SetValueWithoutCallback(false);
    if (blackboardManager_)
        for (const BlackboardVariable* variable : variables_)
            if (variable)
                blackboardManager_->AddListener(*variable, {this, &ManualConditionCheck::CheckCondition});
    CheckCondition();
}

void ManualConditionCheck::Dispose() {
    if (!blackboardManager_)
        return;
    for (const BlackboardVariable* variable : variables_)
        if (variable)
            blackboardManager_->RemoveListener(*variable, {this, &ManualConditionCheck::CheckCondition});
}

void ManualConditionCheck::CheckCondition() {
    const bool result = IsConditionActive();
    // TrySetValue must run first, since it also stores the result. A first result of false equals
    // the initial value, so didFirstCheck_ lets it through to Apply.
    if (!value_.TrySetValue(result) && didFirstCheck_)
        return;
    didFirstCheck_ = true;
    Apply(result);
}

} // namespace Velmora::Common
