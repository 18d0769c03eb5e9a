/*
 * Evaluates the boolean and comparison operators of graph nodes over lists of values. Each public
 * operator function switches on the operator and returns from the matching case, so control passes
 * the switch just for a number without an enumerator and ends in ThrowUnknown. Both boolean
 * vocabularies share All and Any, and the Evaluate overloads check the list length with
 * RequireCount before indexing. Nothing is kept between calls.
 */
#include "Common/Utils/LogicOps.h"

#include "Engine/Core/Errors.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Common {

namespace {

template <class Values>
void RequireCount(const Values& values, std::size_t count) {
    if (values.size() < count)
        throw OutOfRangeError("The comparison needs {} values, not {}", count, values.size());
}

[[noreturn]] void ThrowUnknown(int op) {
    throw OutOfRangeError("op: there is no operation {}", op);
}

bool All(const std::vector<bool>& values) {
    bool result = true;
    for (const bool value : values)
        result = result && value;
    return result;
}

bool Any(const std::vector<bool>& values) {
    bool result = false;
    for (const bool value : values)
        result = result || value;
    return result;
}

} // namespace

// The numbering differs from BooleanOperation: 0 is And here but Or there, so a stored number
// can't be moved from one enum to the other.
bool LogicOps::Apply(Operation op, const std::vector<bool>& values) {
    switch (op) {
    case Operation::And:
        return All(values);
    case Operation::Or:
        return Any(values);
    case Operation::Not:
        if (values.empty())
            throw ArgumentError("Not needs a value");
        return !values.front();
    }
    ThrowUnknown(static_cast<int>(op));
}

bool ComparisonEnums::Approximately(float a, float b) {
    constexpr float RelativeTolerance = 1e-6f;
    constexpr float FloorInSmallestFloats = 8;
    // The floor matters near zero: for 0 and 0 the relative part is 0, and the strict comparison
    // below would call them unequal without it. At 1000 the relative part wins with about 0.001,
    // so 1000 and 1000.0005 count as equal.
    const float tolerance = std::max(RelativeTolerance * std::max(std::abs(a), std::abs(b)),
                                     FloorInSmallestFloats * std::numeric_limits<float>::denorm_min());
    return std::abs(b - a) < tolerance;
}

bool ComparisonEnums::Evaluate(BooleanOperation op, const std::vector<bool>& values) {
    switch (op) {
    case BooleanOperation::Or:
        return Any(values);
    case BooleanOperation::And:
        return All(values);
    case BooleanOperation::Xor:
        RequireCount(values, 2);
        return values[0] != values[1];
    case BooleanOperation::Not:
        RequireCount(values, 1);
        return !values[0];
    }
    ThrowUnknown(static_cast<int>(op));
}

bool ComparisonEnums::Evaluate(FloatComparison op, std::span<const float> values) {
    // Checked ahead of the operator, so a short list is reported first even when op is unknown
    // too.
    RequireCount(values, 2);
    const float a = values[0];
    const float b = values[1];
    const bool close = Approximately(a, b);
    // Closeness overrides order: for 1000 and 1000.0005, LessThen is false and both OrEqApprox
    // forms are true. A NaN makes each case false.
    switch (op) {
    case FloatComparison::LessThen:
        return a < b && !close;
    case FloatComparison::LessThenOrEqApprox:
        return a < b || close;
    case FloatComparison::GreaterThen:
        return a > b && !close;
    case FloatComparison::GreaterThenOrEqApprox:
        return a > b || close;
    case FloatComparison::ApproximatelyEqual:
        return close;
    }
    ThrowUnknown(static_cast<int>(op));
}

bool ComparisonEnums::Evaluate(IntegerComparison op, std::span<const int> values) {
    RequireCount(values, 2);
    const int a = values[0];
    const int b = values[1];
    switch (op) {
    case IntegerComparison::LessThen:
        return a < b;
    case IntegerComparison::LessThenOrEq:
        return a <= b;
    case IntegerComparison::GreaterThen:
        return a > b;
    case IntegerComparison::GreaterThenOrEq:
        return a >= b;
    case IntegerComparison::Equal:
        return a == b;
    }
    ThrowUnknown(static_cast<int>(op));
}

} // namespace Velmora::Common
