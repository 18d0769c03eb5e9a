#pragma once

#include "Common/Blackboards/BlackboardManager.h"

#include <memory>
#include <typeinfo>

namespace Velmora::Common {

class BlackboardVariable;

/// A test of a variable's value, of the kind that the variable names (`CheckType`). Content holds it by type:
/// `"check": {"type": "IntegerVariable.Check", "condition": "GTorEqual", "comparison": 3}`.
class StatusCheckBase : public Object {
public:
    virtual bool PerformOn(const BlackboardVariable& targetVariable) const = 0;
};

/// A check of one entry of the store, which it reads through a variable of the matching kind.
template <class T>
class StatusCheck : public StatusCheckBase {
public:
    bool PerformOn(const BlackboardVariable& targetVariable) const final;
    virtual bool Perform(T value) const = 0;
};

/// An authored name for one entry of the store: its id, its board and a default. Reading a variable that was never
/// written stores the default in its board, which calls the id's listeners. Hold it as `const BoolVariable*`.
///
/// While the application quits there may be no store: then reads give the default and writes do nothing, so that
/// disable and destroy hooks may lower flags freely.
class BlackboardVariable : public Asset {
public:
    BlackboardScope scope = BlackboardScope::Scene;

    /// The key of its entry and of its listeners.
    const std::string& Id() const { return id_; }
    void SetId(std::string id) { id_ = std::move(id); }

    /// The check class of this kind, and a new one with its default settings.
    virtual const std::type_info& CheckType() const = 0;
    virtual std::unique_ptr<StatusCheckBase> GenerateCheck() const = 0;
    virtual BlackboardValue DefaultValue() const = 0;
    /// False for kinds whose values no save can hold, which the content check keeps out of the Game board.
    virtual bool IsSaveable() const { return true; }

    /// Searched from its own scope upward; a missing entry gets the default.
    BlackboardValue RawValue() const;
    void SetRawValue(BlackboardValue value) const;
    /// The value as a T; a stored value of another kind throws InvalidCastError.
    template <class T>
    T ValueAs() const {
        const Ref<BlackboardManager> store = BlackboardManager::InstanceIfAvailable();
        if (!store)
            return DefaultValue().As<T>();
        return store->GetValueOrCreateDefault<T>(id_, scope, DefaultValue().As<T>());
    }
    /// Puts the default into the board when the entry is missing.
    void ForceInitialized() const { (void)RawValue(); }
    void Debug_PrintValue() const;

    void Check(LoadContext& context) const override;

private:
    VELMORA_DESCRIBED;

    std::string id_;
};

/// The base of each kind: T's zero value is the default unless the kind says otherwise.
template <class T>
class TypedBlackboardVariable : public BlackboardVariable {
public:
    BlackboardValue DefaultValue() const override { return BlackboardValue(TypedDefault()); }

protected:
    virtual T TypedDefault() const { return T{}; }
    T TypedValue() const { return ValueAs<T>(); }
    void SetTypedValue(T value) const { SetRawValue(BlackboardValue(std::move(value))); }
};

template <class T>
bool StatusCheck<T>::PerformOn(const BlackboardVariable& targetVariable) const {
    return Perform(targetVariable.ValueAs<T>());
}

/// Makes the check class of a kind known to `CheckType` and `GenerateCheck`.
template <class CheckClass, class T>
class BlackboardVariableOf : public TypedBlackboardVariable<T> {
public:
    const std::type_info& CheckType() const final { return typeid(CheckClass); }
    std::unique_ptr<StatusCheckBase> GenerateCheck() const final { return std::make_unique<CheckClass>(); }
};

} // namespace Velmora::Common
