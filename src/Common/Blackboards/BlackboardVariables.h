#pragma once

#include "Common/Blackboards/BlackboardVariable.h"

// The kinds of blackboard variable, each with the check that conditions run on it.

namespace Velmora::Common {

/// How an integer or float check compares the value with its threshold.
enum class VariableComparison { GreaterThan = 0, GTorEqual = 1, LessThan = 2, LTOrEqual = 3, Equal = 4 };
VELMORA_ENUM(VariableComparison, GreaterThan, GTorEqual, LessThan, LTOrEqual, Equal);

/// Throws OutOfRangeError for a comparison outside the five. Equal is exact, also for floats.
template <class T>
bool Compare(VariableComparison comparison, T value, T threshold) {
    switch (comparison) {
    case VariableComparison::GreaterThan:
        return value > threshold;
    case VariableComparison::GTorEqual:
        return value >= threshold;
    case VariableComparison::LessThan:
        return value < threshold;
    case VariableComparison::LTOrEqual:
        return value <= threshold;
    case VariableComparison::Equal:
        return value == threshold;
    }
    throw OutOfRangeError("There is no comparison {}", static_cast<int>(comparison));
}

struct BoolVariableCheck : StatusCheck<bool> {
    bool IsTrue = true;
    bool Perform(bool value) const override { return value == IsTrue; }
};

class BoolVariable : public BlackboardVariableOf<BoolVariableCheck, bool> {
public:
    using Check = BoolVariableCheck;
    bool defaultValue = false;

    bool Value() const { return TypedValue(); }
    void SetValue(bool value) const { SetTypedValue(value); }

private:
    bool TypedDefault() const override { return defaultValue; }
};

struct FlagVariableCheck : StatusCheck<std::int32_t> {
    bool IsUp = true;
    bool Perform(std::int32_t value) const override { return (value > 0) == IsUp; }
};

/// A count of raises: up while above zero. Every raise and lower is a write, which the id's listeners hear, even
/// when it leaves the flag up. An unbalanced lower leaves the count below zero.
class FlagVariable : public BlackboardVariableOf<FlagVariableCheck, std::int32_t> {
public:
    using Check = FlagVariableCheck;

    std::int32_t Value() const { return TypedValue(); }
    bool IsUp() const { return Value() > 0; }
    void Raise() const { SetTypedValue(Value() + 1); }
    void Lower() const { SetTypedValue(Value() - 1); }
    /// Sets the count to 1 or 0.
    void ForceValueTo(bool up) const { SetTypedValue(up ? 1 : 0); }
    void Reset() const { SetTypedValue(0); }
};

struct IntegerVariableCheck : StatusCheck<std::int32_t> {
    using Condition = VariableComparison;
    Condition condition = Condition::GreaterThan;
    std::int32_t comparison = 0;
    bool Perform(std::int32_t value) const override { return Compare(condition, value, comparison); }
};

class IntegerVariable : public BlackboardVariableOf<IntegerVariableCheck, std::int32_t> {
public:
    using Check = IntegerVariableCheck;
    std::int32_t defaultValue = 0;

    std::int32_t Value() const { return TypedValue(); }
    void SetValue(std::int32_t value) const { SetTypedValue(value); }

private:
    std::int32_t TypedDefault() const override { return defaultValue; }
};

/// The threshold is a whole number.
struct FloatVariableCheck : StatusCheck<float> {
    using Condition = VariableComparison;
    Condition condition = Condition::GreaterThan;
    std::int32_t comparison = 0;
    bool Perform(float value) const override { return Compare(condition, value, static_cast<float>(comparison)); }
};

class FloatVariable : public BlackboardVariableOf<FloatVariableCheck, float> {
public:
    using Check = FloatVariableCheck;
    float defaultValue = 0;

    float Value() const { return TypedValue(); }
    void SetValue(float value) const { SetTypedValue(value); }

private:
    float TypedDefault() const override { return defaultValue; }
};

struct TransformVariableCheck : StatusCheck<Ref<SceneObject>> {
    enum class Mode { IsPresent = 0 };
    Mode mode = Mode::IsPresent;
    /// False for none and for an object that has been destroyed.
    bool Perform(Ref<SceneObject> value) const override { return static_cast<bool>(value); }
};
VELMORA_ENUM(TransformVariableCheck::Mode, IsPresent);

/// A scene object, for the session's boards only: no save can hold it.
class TransformVariable : public BlackboardVariableOf<TransformVariableCheck, Ref<SceneObject>> {
public:
    using Check = TransformVariableCheck;

    Ref<SceneObject> Value() const { return TypedValue(); }
    void SetValue(Ref<SceneObject> value) const { SetTypedValue(value); }
    bool IsSaveable() const override { return false; }
};

struct TriggerVariableCheck : StatusCheck<std::int32_t> {
    enum class Mode { HasTriggered = 0 };
    Mode mode = Mode::HasTriggered;
    bool Perform(std::int32_t value) const override { return value > 0; }
};
VELMORA_ENUM(TriggerVariableCheck::Mode, HasTriggered);

/// Counts how often it was fired.
class TriggerVariable : public BlackboardVariableOf<TriggerVariableCheck, std::int32_t> {
public:
    using Check = TriggerVariableCheck;

    std::int32_t Value() const { return TypedValue(); }
    void Fire() const { SetTypedValue(Value() + 1); }
};

} // namespace Velmora::Common
