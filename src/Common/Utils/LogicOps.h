#pragma once

#include "Engine/Content/Described.h"

#include <span>
#include <vector>

// The boolean and comparison vocabulary of graph nodes. Every value given is read: And and Or never stop early.

namespace Velmora::Common {

namespace LogicOps {

enum class Operation { And = 0, Or = 1, Not = 2 };
VELMORA_ENUM(Operation, And, Or, Not);

/// And of nothing is true, Or of nothing false; Not negates the first value and throws ArgumentError for none.
/// Throws OutOfRangeError for another operation.
bool Apply(Operation op, const std::vector<bool>& values);

} // namespace LogicOps

namespace ComparisonEnums {

enum class BooleanOperation { Or = 0, And = 1, Xor = 2, Not = 3 };
VELMORA_ENUM(BooleanOperation, Or, And, Xor, Not);
enum class FloatComparison {
    LessThen = 0,
    LessThenOrEqApprox = 1,
    GreaterThen = 2,
    GreaterThenOrEqApprox = 3,
    ApproximatelyEqual = 4
};
VELMORA_ENUM(FloatComparison, LessThen, LessThenOrEqApprox, GreaterThen, GreaterThenOrEqApprox, ApproximatelyEqual);
enum class IntegerComparison { LessThen = 0, LessThenOrEq = 1, GreaterThen = 2, GreaterThenOrEq = 3, Equal = 4 };
VELMORA_ENUM(IntegerComparison, LessThen, LessThenOrEq, GreaterThen, GreaterThenOrEq, Equal);

/// Equal within a millionth of the larger magnitude, and never closer than a few of the smallest floats.
bool Approximately(float a, float b);

// The two-value forms compare elements 0 and 1 and throw OutOfRangeError for fewer; Or and And take all of them.
// Another operation throws OutOfRangeError.
bool Evaluate(BooleanOperation op, const std::vector<bool>& values);
bool Evaluate(FloatComparison op, std::span<const float> values);
bool Evaluate(IntegerComparison op, std::span<const int> values);

} // namespace ComparisonEnums

} // namespace Velmora::Common
