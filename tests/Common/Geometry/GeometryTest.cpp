/*
 * Checks the geometry helpers with values small enough to work out by hand: vector edits, fan
 * patterns, Bezier trajectories, curve calculus, line simplification and spline copies. Most tests
 * call a function and compare its result directly, without a scene or passing time. Results of
 * rounding arithmetic are compared within a tolerance, and exact ones with EXPECT_EQ.
 */
#include "Common/Geometry/AnimationCurveExtensions.h"
#include "Common/Geometry/BezierCurveTrajectory.h"
#include "Common/Geometry/MathExtensions.h"
#include "Common/Geometry/Patterns.h"
#include "Common/Geometry/SplineUtils.h"
#include "Engine/Content/Codecs.h"
#include "Engine/Core/Random.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common;
using namespace Common::MathExtensions;

void ExpectNear(Vec2 actual, Vec2 expected, const char* what = "") {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}
// Checks x and y through the two-dimensional overload, and z here with the same tolerance.
void ExpectNear(Vec3 actual, Vec3 expected, const char* what = "") {
    ExpectNear(Vec2(actual), Vec2(expected), what);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

using GeometryTest = GameTest;

TEST_F(GeometryTest, VectorEditsAndTurns) {
    // The default turn is counterclockwise; false turns the other way.
    EXPECT_EQ(Rot90({1, 0}), Vec2(0, 1));
    EXPECT_EQ(Rot90({1, 0}, false), Vec2(0, -1));
    // Zero counts as positive, so a component of 0 gives 1 and never 0.
    EXPECT_EQ(Signs({0, -0.5f, 2}), Vec3(1, -1, 1));
    EXPECT_EQ(WithY(Vec3(1, 2, 3), 7), Vec3(1, 7, 3));
    EXPECT_EQ(FlipX(Vec2(1, 2)), Vec2(-1, 2));
    EXPECT_EQ(To3D({1, 2}, 3), Vec3(1, 2, 3));
    // Taken from a separate source with the same seed, to know the number the shared source must
    // give next.
    const float first = RandomSource(9).Value();
    Random::Source() = RandomSource(9);
    EXPECT_EQ(RandomRotate(0), 0.0f);
    EXPECT_EQ(Random::Source().Value(), first); // the zero range drew nothing
    for (int i = 0; i < 50; ++i) {
        EXPECT_LE(std::abs(RandomRotate(30)), 30.0f);
        // The margin of 1 shrinks the rectangle on every side, so points fall between (1, 1) and
        // (9, 3).
        const Vec2 p = RandomPositionInRect({{0, 0}, {10, 4}}, 1);
        EXPECT_TRUE((Rect{{1, 1}, {9, 3}}).Contains(p));
    }
}

TEST_F(GeometryTest, SpreadPatternsFanAroundTheAim) {
    struct Case {
        int points;
        float arc;
        std::vector<float> angles;
    };
    // The arc is the full angle between the outermost directions: two points at 90 degrees lie at
    // -45 and 45. A single point has no neighbours to spread from and takes the aim itself, and
    // zero points give an empty list.
    const Case cases[] = {{0, 90, {}}, {1, 90, {0}}, {2, 90, {-45, 45}}, {3, 45, {-22.5f, 0, 22.5f}}};
    for (const Case& test : cases) {
        // The aim has length 2, and the directions must keep it.
        const auto directions = CreateSpreadPattern({2, 0}, test.arc, test.points);
        ASSERT_EQ(directions.size(), test.angles.size());
        for (std::size_t i = 0; i < directions.size(); ++i)
            ExpectNear(directions[i], Rotated({2, 0}, test.angles[i]));
    }
    EXPECT_THROW(CreateSpreadPattern({1, 0}, 10, -1), ArgumentError);

    DirectionalPositionPattern ring;
    ring.distance = 2;
    ring.directionPattern = std::make_shared<ArcPattern>();
    // The default arc has three points and the middle one follows the aim: (1, 1) + 2 * (0, 1) =
    // (1, 3).
    const auto positions = ring.GetPositions({1, 1}, {0, 1});
    ASSERT_EQ(positions.size(), 3u);
    ExpectNear(positions[1], {1, 3});
    EXPECT_THROW(DirectionalPositionPattern().GetPositions({}, {1, 0}), MissingObjectError);
}

TEST_F(GeometryTest, BoundsGrowTheSmallerSideByTheMinimum) {
    // The 0.25 is the smaller side's share of the growth. If the smaller side grows by 1, the
    // total is 4 and the other side gets 3, so y goes from 0..2 to -1..5 and x stays.
    const Rect grown = ExpandYByMinValue({{0, 0}, {2, 2}}, 1, 0.25f);
    EXPECT_EQ(grown.min, Vec2(0, -1));
    EXPECT_EQ(grown.max, Vec2(2, 5));
    // Samples lie at i / 4, so the end of the curve at 1 is not among them.
    EXPECT_EQ(ScalePattern(AnimationCurve::Linear(0, 0, 1, 1), 4), (std::vector<float>{0, 0.25f, 0.5f, 0.75f}));
}

TEST_F(GeometryTest, TrajectoriesTurnWithTheirEndsAndWalkByDistance) {
    const BezierCurveTrajectory path = CubicBezierPreset().GenerateTrajectory({0, 0}, {10, 0});
    ExpectNear(path.Evaluate(0), {0, 0});
    ExpectNear(path.Evaluate(1), {10, 0});
    // At the middle the weights are 1, 3, 3 and 1 eighths: x is (0 + 3 + 27 + 10) / 8 = 5 and y is
    // (3 + 3) / 8 = 0.75.
    ExpectNear(path.Evaluate(0.5f), {5, 0.75f}); // both controls a tenth of the way to the left, at (1, 1) and (9, 1)
    ASSERT_EQ(path.Path().size(), 12u);
    const float length = path.TotalLength();
    ExpectNear(path.EvaluateByDistance(0).first, {0, 0, 0});
    ExpectNear(path.EvaluateByDistance(length).first, {10, 0, 0});
    // Beyond its end the path goes on straight along the last segment, here by one unit. The
    // returned segment is not of unit length, hence the normalize.
    const auto [beyond, lastSegment] = path.EvaluateByDistance(length + 1);
    ExpectNear(beyond, Vec3(10, 0, 0) + glm::normalize(lastSegment));
    // Even a path of no length has two points, both at the start.
    const auto start = path.GetSubPath(0);
    ASSERT_EQ(start.size(), 2u);
    EXPECT_EQ(start[0], start[1]);
    // At full length the sampled points are kept and the last one is the exact end, so the count
    // stays 12.
    const auto whole = path.GetSubPath(length);
    ASSERT_EQ(whole.size(), 12u);
    EXPECT_EQ(whole[10], path.Path()[10]);
    ExpectNear(whole[11], {10, 0, 0});
    // The same shape turned by 90 degrees: (5, 0.75) becomes (-0.75, 5).
    const auto turned = CubicBezierPreset().GenerateTrajectory({0, 0}, {0, 10});
    ExpectNear(turned.Evaluate(0.5f), {-0.75f, 5});
    EXPECT_THROW(BezierCurveTrajectory({}, {}, -2).EvaluateByDistance(0), InvalidOperationError);
}

TEST_F(GeometryTest, CurveSlopesIntegralsAndDerivatives) {
    const AnimationCurve line = AnimationCurve::Linear(0, 0, 1, 3);
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(line, 0.5f), 3, 1e-3f);
    // At the very start there is no curve to the left to measure, yet the slope must still be 3.
    EXPECT_NEAR(AnimationCurveExtensions::Differentiate(line, 0), 3, 1e-3f);
    EXPECT_THROW(AnimationCurveExtensions::Differentiate(AnimationCurve(), 0.5f), InvalidOperationError);
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(AnimationCurve::Constant(2)), 2, 1e-5f);
    // The area under a line from 0 to 3 over a width of 1 is 3 / 2.
    EXPECT_NEAR(AnimationCurveExtensions::Integrate(line), 1.5f, 1e-4f);

    // A smooth ease from 0 to 1: its speed rises and falls, and simplification keeps few keys for the straight parts.
    const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    const AnimationCurve speed = AnimationCurveExtensions::Derivative(ease);
    EXPECT_LT(speed.keys.size(), 40u);
    // The ease is 3t² - 2t³ and its slope 6t - 6t², which gives 1.5 at 0.5 and 0.285 at 0.05. The
    // wide tolerance covers what simplification removes.
    EXPECT_NEAR(speed.Evaluate(0.5f), 1.5f, 0.06f);
    EXPECT_NEAR(speed.Evaluate(0.05f), 0.285f, 0.06f);
    // With a tolerance of 0 nothing is simplified away, so all ten samples remain as keys.
    EXPECT_EQ(AnimationCurveExtensions::Derivative(ease, 10, 0).keys.size(), 10u);
    const auto slopes = AnimationCurveExtensions::GetPointSlopes(ease, 4);
    ASSERT_EQ(slopes.size(), 4u);
    // Index 2 of 4 is the slope at 0.5, the steepest point of the ease.
    EXPECT_NEAR(slopes[2], 1.5f, 1e-3f);
}

TEST_F(GeometryTest, SimplifyingALineKeepsItsCorners) {
    const std::vector<Vec2> points{{0, 0}, {1, 0.01f}, {2, 0}, {3, 1}, {4, 2}};
    // (1, 0.01) is only about 0.01 off the line and is dropped, while (2, 0) lies about 0.89 from
    // the line between the ends and stays as a corner.
    EXPECT_EQ(SimplifyLine(points, 0.05f), (std::vector<Vec2>{{0, 0}, {2, 0}, {4, 2}}));
    EXPECT_EQ(SimplifyLine(points, 0).size(), 4u); // (3, 1) lies exactly on the last line
}

TEST_F(GeometryTest, SplinesAreCopiedPointByPointWithoutHeights) {
    const std::vector<ShapePoint> origin{{{0, 0}, {-1, 0}, {1, 0}, 3, 2}, {{5, 1}, {}, {}, 0.5f, 1}};
    // Starts with one point more than the origin, so the copy also has to shrink.
    std::vector<ShapePoint> copy{{}, {}, {}};
    SplineUtils::CopySplineDirect(origin, copy, 2.0f);
    ASSERT_EQ(copy.size(), 2u);
    EXPECT_EQ(copy[0].position, Vec2(0, 0));
    EXPECT_EQ(copy[0].rightTangent, Vec2(1, 0));
    // The origin's height of 3 and sprite index of 2 are not taken over; the copied point has
    // height 1 and index 0.
    EXPECT_EQ(copy[0].height, 1);
    EXPECT_EQ(copy[0].spriteIndex, 0);
    // The final flag asks for the sprite indexes as well.
    SplineUtils::CopySplineDirect(origin, copy, std::nullopt, true);
    EXPECT_EQ(copy[1].spriteIndex, 1);
}

TEST_F(GeometryTest, PatternsAreAuthoredByKind) {
    // The "type" field selects the concrete pattern. One point replaces the default three, so the
    // only position is 3 units along the aim.
    const auto pattern = ReadRecord<DirectionalPositionPattern>(
        Json::Parse(R"({"distance": 3.0, "directionPattern": {"type": "ArcPattern", "points": 1}})"));
    const auto positions = pattern.GetPositions({0, 0}, {1, 0});
    ASSERT_EQ(positions.size(), 1u);
    ExpectNear(positions[0], {3, 0});
}

} // namespace
} // namespace Velmora
