/*
 * Checks how lists of operands are reduced to a single boolean, once by the plain logic operations
 * and once by the comparison enums for booleans, floats and integers. Operands are passed as a
 * vector, and their position matters: the first is the left side, the second the right. Too few
 * operands or a value outside the enum must throw instead of giving an answer.
 */
#include "Common/Utils/LogicOps.h"

#include "Engine/Core/Errors.h"

#include <gtest/gtest.h>

#include <vector>

namespace Velmora::Common {
namespace {

using ComparisonEnums::BooleanOperation;
using ComparisonEnums::FloatComparison;
using ComparisonEnums::IntegerComparison;

TEST(LogicOpsTest, FoldsAndNegates) {
    const std::vector<bool> none;
    const std::vector<bool> mixed = {false, true, true};
    // With no values each fold returns its neutral element: true for And, false for Or.
    EXPECT_TRUE(LogicOps::Apply(LogicOps::Operation::And, none));
    EXPECT_FALSE(LogicOps::Apply(LogicOps::Operation::Or, none));
    EXPECT_FALSE(LogicOps::Apply(LogicOps::Operation::And, mixed));
    EXPECT_TRUE(LogicOps::Apply(LogicOps::Operation::Or, mixed));
    // Not reads only the first value.
    EXPECT_TRUE(LogicOps::Apply(LogicOps::Operation::Not, mixed));
    // Unlike the folds, Not has no neutral result to fall back on, so an empty list is an error.
    EXPECT_THROW(LogicOps::Apply(LogicOps::Operation::Not, none), ArgumentError);
    // The cast makes a value that matches no operation, which must be rejected even though the
    // operands are fine.
    EXPECT_THROW(LogicOps::Apply(static_cast<LogicOps::Operation>(3), mixed), OutOfRangeError);
}

TEST(LogicOpsTest, BooleanOperationsUseTheirOperands) {
    const std::vector<bool> values = {true, false, true};
    EXPECT_TRUE(ComparisonEnums::Evaluate(BooleanOperation::Or, values));
    EXPECT_FALSE(ComparisonEnums::Evaluate(BooleanOperation::And, values));
    // Xor sees only the first two, Not only the first.
    EXPECT_TRUE(ComparisonEnums::Evaluate(BooleanOperation::Xor, values));
    // The first value is true, so its negation is false; the two that follow play no part.
    EXPECT_FALSE(ComparisonEnums::Evaluate(BooleanOperation::Not, values));
    EXPECT_TRUE(ComparisonEnums::Evaluate(BooleanOperation::And, std::vector<bool>{}));
    // Xor needs two operands, while And accepts none at all, as the line above shows.
    EXPECT_THROW(ComparisonEnums::Evaluate(BooleanOperation::Xor, std::vector<bool>{true}), OutOfRangeError);
}

TEST(LogicOpsTest, FloatComparisonsTreatNearValuesAsEqual) {
    struct Case {
        FloatComparison op;
        float a, b;
        bool expected;
    };
    // 1 and 0.9999999 count as equal, so the strict comparison fails and the "or equal" one holds,
    // while a gap of 0.001 is real. The tolerance does not swallow tiny values next to zero: 0 and
    // 1e-30 are different.
    const Case cases[] = {
        {FloatComparison::GreaterThen, 1.0f, 0.9999999f, false},
        {FloatComparison::GreaterThenOrEqApprox, 1.0f, 0.9999999f, true},
        {FloatComparison::GreaterThen, 1.001f, 1.0f, true},
        {FloatComparison::LessThen, 1.0f, 1.001f, true},
        {FloatComparison::LessThenOrEqApprox, 1.0f, 1.0000001f, true},
        {FloatComparison::ApproximatelyEqual, 0.0f, 0.0f, true},
        {FloatComparison::ApproximatelyEqual, 0.0f, 1e-30f, false},
    };
    for (const Case& c : cases) {
        const std::vector<float> values = {c.a, c.b};
        EXPECT_EQ(ComparisonEnums::Evaluate(c.op, values), c.expected) << static_cast<int>(c.op) << " " << c.a;
    }
    // A comparison reads two values, and a single one is refused.
    EXPECT_THROW(ComparisonEnums::Evaluate(FloatComparison::LessThen, std::vector<float>{1}), OutOfRangeError);
}

TEST(LogicOpsTest, IntegerComparisons) {
    // The comparison reads 2 against 3 in that order; swapping them would invert the four ordering
    // results.
    const std::vector<int> values = {2, 3};
    EXPECT_TRUE(ComparisonEnums::Evaluate(IntegerComparison::LessThen, values));
    EXPECT_TRUE(ComparisonEnums::Evaluate(IntegerComparison::LessThenOrEq, values));
    EXPECT_FALSE(ComparisonEnums::Evaluate(IntegerComparison::GreaterThen, values));
    EXPECT_FALSE(ComparisonEnums::Evaluate(IntegerComparison::GreaterThenOrEq, values));
    EXPECT_FALSE(ComparisonEnums::Evaluate(IntegerComparison::Equal, values));
    EXPECT_THROW(ComparisonEnums::Evaluate(static_cast<IntegerComparison>(7), values), OutOfRangeError);
}

} // namespace
} // namespace Velmora::Common
