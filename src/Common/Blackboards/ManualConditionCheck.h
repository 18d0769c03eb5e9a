#pragma once

#include "Basics/TrackedVariable.h"
#include "Common/Blackboards/BlackboardVariable.h"

namespace Velmora::Common {

/// A condition followed by a plain object rather than a component. Its owner calls Init to start and Dispose to end;
/// Apply hears the first result, whatever it is, and then every change.
class ManualConditionCheck : public Object {
public:
    explicit ManualConditionCheck(std::vector<const BlackboardVariable*> variables)
        : variables_(std::move(variables)) {}
    ManualConditionCheck(const ManualConditionCheck&) = delete;

    void Init();
    /// Harmless when the store has gone with its session.
    virtual void Dispose();
    bool IsActive() const { return value_; }

protected:
    virtual void Apply(bool value) = 0;
    virtual bool IsConditionActive() = 0;

private:
    void CheckCondition();

    std::vector<const BlackboardVariable*> variables_;
    Ref<BlackboardManager> blackboardManager_;
    bool didFirstCheck_ = false;
    Basics::TrackedVariable<bool> value_{false};
};

/// A condition object that content gives as a gate: a challenge's rule, a selector's filter.
class IConditionCheck {
public:
    virtual ~IConditionCheck() = default;
    virtual bool Perform() const = 0;
};

} // namespace Velmora::Common
